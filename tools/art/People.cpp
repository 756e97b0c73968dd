/*
 * Turns picture addresses into drawn people: the prefix picks the kind of picture, the rest names
 * a character record or a job, and the look comes from the job. ReadRoles loads the records that
 * PersonPicture and CheckFacesDiffer take as input. An unknown name yields false, while a record
 * whose job has no look ends the program.
 */
#include "People.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "Faces.h"

namespace art {

namespace {

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A character portrait's address: the record and the gender it shows.
bool ParseRole(const std::string& rest, const RoleRecords& roles, const RoleRecord*& role, Person& p) {
    std::string name = rest;
    int gender = -1;  // -1 the record's own, 0 male, 1 female
    // The exact name is tried first, so a record whose own id ends in the suffix is not cut. The
    // suffix is 4 bytes in UTF-8: the underscore and a 3-byte character.
    if (!roles.count(name) && EndsWith(name, "_男")) name.resize(name.size() - 4), gender = 0;
    if (!roles.count(name) && EndsWith(name, "_女")) name.resize(name.size() - 4), gender = 1;
    auto it = roles.find(name);
    if (it == roles.end()) return false;
    role = &it->second;
    p.name = name;
    // A suffix overrides the record, so a character recorded as 无 still gets a male or female
    // picture when one is asked for.
    p.genderless = gender < 0 && role->gender == "无";
    p.female = gender < 0 ? role->gender == "女性" : gender == 1;
    return true;
}

const Look& LookFor(const Looks& looks, const std::string& job, const std::string& who) {
    auto it = looks.find(job);
    if (it == looks.end()) Fail(who + ": no job " + job + " to take the look from");
    return it->second;
}

}  // namespace

RoleRecords ReadRoles(const fs::path& dir) {
    RoleRecords roles;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) Fail("no role records under " + dir.string() + " (run tools/gen-content.py)");
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json" && e.path().filename().string()[0] != '_') files.push_back(e.path());
    // Directory order is unspecified; sorting makes the result repeatable when two files share an
    // id, where the later file name wins.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        try {
            const nlohmann::json j = nlohmann::json::parse(in);
            RoleRecord r{j.at("id").get<std::string>(), j.value("gender", std::string("男性")),
                         j.value("jobBefore", std::string("无"))};
            roles[r.id] = r;
        } catch (const std::exception& e) {
            Fail(f.string() + ": " + e.what());
        }
    }
    return roles;
}

bool PersonPicture(const std::string& address, const Looks& looks, const RoleRecords& roles, Image& out) {
    const RoleRecord* role = nullptr;
    Person p;
    if (address.rfind("portrait_role_", 0) == 0 && ParseRole(address.substr(14), roles, role, p)) {
        out = PortraitImage(LookFor(looks, role->jobBefore, address), p);
        return true;
    }
    if (address.rfind("icon_role_", 0) == 0 && ParseRole(address.substr(10), roles, role, p)) {
        out = FaceIcon(LookFor(looks, role->jobBefore, address), p);
        return true;
    }
    if (address.rfind("portrait_job_", 0) == 0) {
        std::string job = address.substr(13);
        p.soldier = true;
        // The suffix is cut only when no look exists under the full name, so a look made for the
        // suffixed job is used as it is.
        if (!looks.count(job) && EndsWith(job, "_女")) job.resize(job.size() - 4), p.female = true;
        if (!looks.count(job)) return false;
        p.name = job;
        out = PortraitImage(looks.at(job), p);
        return true;
    }
    if (address.rfind("icon_job_", 0) == 0 && looks.count(address.substr(9))) {
        out = JobIcon(looks.at(address.substr(9)));
        return true;
    }
    return false;
}

void CheckFacesDiffer(const Looks& looks, const RoleRecords& roles, const std::vector<std::string>& addresses) {
    std::map<std::string, std::string> seen;  // face key -> character
    for (const std::string& a : addresses) {
        if (a.rfind("portrait_role_", 0) != 0) continue;
        const RoleRecord* role = nullptr;
        Person p;
        // An address with a gender suffix resolves to a shorter name and is skipped, so characters
        // are compared by their record's own gender.
        if (!ParseRole(a.substr(14), roles, role, p) || p.name != a.substr(14)) continue;
        const std::string key = FaceKey(LookFor(looks, role->jobBefore, a), p);
        // emplace keeps the first holder of a key, so the message can name both characters. An
        // address listed twice would collide with itself.
        auto [it, fresh] = seen.emplace(key, p.name);
        if (!fresh) Fail("the faces of " + it->second + " and " + p.name + " are alike");
    }
}

}  // namespace art
