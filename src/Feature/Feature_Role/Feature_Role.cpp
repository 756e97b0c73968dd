#include "Feature/Feature_Role/Feature_Role.h"

#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

std::shared_ptr<Role> Feature_Role::GetByID(int id) const {
    if (id == Global::MIN) return nullptr;
    if (auto* r = robots.Find(id)) return *r;
    if (auto* p = players.Find(id)) return *p;
    DebugUtil::Log("未找到 ID 为 " + std::to_string(id) + " 的 Role!", DebugUtil::黄);
    return nullptr;
}

}  // namespace Marovane::Runtime
