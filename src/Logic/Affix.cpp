#include "Logic/Affix.h"

#include "DataBase/SO_Affix.h"

namespace Logic {

int Affix::Power() const {
    return Marovane::Runtime::SO_Affix::DB().At(ID())->power;
}

}  // namespace Logic
