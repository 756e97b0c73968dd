#pragma once
// The camera feature: moves the orthographic main camera over the level map by forced moves that
// callers await, by following a walking unit, and (in the two variants) by the player. Every move
// keeps the view inside the map; a map smaller than the view is centred instead.
#include <memory>

#include "Data/Vector2Int.h"
#include "Feature/Feature_Base.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Camera;
}

namespace Marovane::Runtime {

class Role;

class Feature_Camera : public Feature_Base {
public:
    void OnAdd() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    // Empty here; the mouse variant resets its zoom distances.
    virtual void ResetCameraSize(int orthographicSize) { (void)orthographicSize; }

    // Completes once the move counts as arrived (or was cancelled by a follow).
    engine::Task<void> AsyncForceMove(Vector2Int cellPosition);
    engine::Task<void> AsyncReset(int orthographicSize, Vector2Int cellPosition, int levelID);
    void UpdateMapSize(int levelID);
    // Sets the map size directly (a level's map asset gives it through UpdateMapSize).
    void SetMapSize(int width, int height);
    void UpdateCameraMoveRange();
    engine::Vector3 ClampCameraInMapRange(engine::Vector3 position) const;
    engine::Vector3 ClampCameraInMapRange(engine::Vector2 position) const {
        return ClampCameraInMapRange(engine::Vector3{position.x, position.y, 0});
    }
    void StartForceLookAt(const std::shared_ptr<Role>& targetRole);
    void EndForceLookAt();

    engine::Camera* camera() const;
    float ViewSize() const;
    void SetViewSize(float size);
    engine::Vector3 CameraPosition() const;
    void SetCameraPosition(engine::Vector3 position);

    engine::Ref<engine::GameObject> cameraTransform;
    engine::Vector3 forceCurPos{}, forceEndPos{}, forceStep{};
    int currentMapHeight = 0, currentMapWidth = 0;
    float minPositionX = 0, maxPositionX = 0, minPositionY = 0, maxPositionY = 0;
    float minDistance = 0, maxDistance = 0;
    bool isForceMove = false;
    bool forceMoveOver = false;
    bool forceLookAt = false;
    std::shared_ptr<Role> lookAtTarget;

    // The largest view size at which the view is no wider than the map, never below minDistance.
    float MaxDistanceForMap() const;

protected:
    void ForceMoveUpdate();
    // Any end of a forced move other than its final snap still releases the awaiting callers.
    void CancelForceMove();

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Marovane::Runtime
