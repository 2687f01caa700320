// Both shared dictionaries in one unit, so that MainDic is surely created before SecondDic.
#include "dictionary/UDict.h"

namespace UDict {

TDic* const MainDic = new TDic(false);
TDic* const SecondDic = new TDic(false);

}  // namespace UDict
