/*
 * Keeps the layers of one status effect per source unit and announces changes on the message bus.
 * The table is changed first and the message sent last, so a listener that reads the effect sees
 * the new counts.
 */
#include "Data/Role/Bonus.h"

#include "Feature/Feature_Message.h"

namespace Marovane::Runtime {

namespace {
void SendRefreshBonusList() {
    // With no bus the table still changes, only silently.
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::RefreshBonusList);
}
}  // namespace

Bonus::Bonus(EM_Bonus bonusID, std::shared_ptr<Role> fromRole, int count) : id(bonusID) {
    AddCount(fromRole, count);
}

void Bonus::AddCount(const std::shared_ptr<Role>& fromRole, int count) {
    // Adding 2 and then 3 from one unit leaves a single entry of 5.
    if (int* layers = countInfo.Find(fromRole))
        *layers += count;
    else
        countInfo.Add(fromRole, count);
    SendRefreshBonusList();
}

void Bonus::SetCount(const std::shared_ptr<Role>& fromRole, int count) {
    countInfo.Set(fromRole, count);
    SendRefreshBonusList();
}

void Bonus::RemoveCount(const std::shared_ptr<Role>& fromRole, int count) {
    int* layers = countInfo.Find(fromRole);
    if (!layers) return;
    *layers -= count;
    SendRefreshBonusList();
}

void Bonus::Clear() {
    countInfo.Clear();
    SendRefreshBonusList();
}

int Bonus::GetTotalCount() const {
    int total = 0;
    // Negative entries count too: layers of 3 and -1 total 2.
    for (const auto& [source, layers] : countInfo) total += layers;
    return total;
}

int Bonus::GetCountInfoByID(const std::shared_ptr<Role>& fromRole) const {
    const int* layers = countInfo.Find(fromRole);
    return layers ? *layers : 0;
}

}  // namespace Marovane::Runtime
