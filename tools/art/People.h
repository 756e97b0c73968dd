#pragma once
// The pictures of people the data names: the portraits and icons of the characters
// (portrait_role_<name>, its other-gender variant portrait_role_<name>_男 / _女, icon_role_<name>) and
// of every job's soldiers (portrait_job_<job>, portrait_job_<job>_女, icon_job_<job>), drawn from the
// character records (data/roles) and the job looks.
#include <map>
#include <string>

#include "Figure.h"
#include "Paint.h"

namespace art {

struct RoleRecord {
    std::string id, gender, jobBefore;
};
using RoleRecords = std::map<std::string, RoleRecord>;
using Looks = std::map<std::string, Look>;

// Every record under dir (data/roles), by ID.
RoleRecords ReadRoles(const fs::path& dir);

// The picture of a sprite address of a person; false when the address names none.
bool PersonPicture(const std::string& address, const Looks& looks, const RoleRecords& roles, Image& out);

// Fails naming the two when two of the named characters would have the same face.
void CheckFacesDiffer(const Looks& looks, const RoleRecords& roles, const std::vector<std::string>& addresses);

}  // namespace art
