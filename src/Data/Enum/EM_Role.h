/*
 * Turns one list of characters and soldier types into an enum and its name table. The values fall
 * into separate bands with gaps between them, so a number inside the overall range need not be a
 * member.
 */
#pragma once
// EM_Role: characters and soldier types (104 members).
#include "Data/Enum/EnumInfo.h"

// Named characters take 0 to 46, Elite_ members 501 to 527 and Soldier_ members 701 to 727. In the
// last two bands the value less 500 or 700 is the EM_Job value: Elite_剑士 503 and Soldier_剑士 703
// both give 剑士 3. Number 12 is spelled 装甲兵 here and 重装战士 in EM_Job, so match by number, not by
// name.
#define OSTREL_EM_ROLE_MEMBERS(X) \
    X(无, 0) X(齐格菲, 1) X(克蕾儿, 2) X(艾莉, 3) X(霍克, 4) X(蒂娃, 5) X(莘, 6) X(里奥, 7) X(塞提, 8) X(亚度尼斯, 9) \
    X(贾斯汀, 10) X(夏绿蒂, 11) X(伊瓦杰, 12) X(奥狄斯, 13) X(丽蒂亚, 14) X(席丹, 15) X(贝丝, 16) X(西瓦, 17) X(榭尔帕, 18) \
    X(德芙娜, 19) X(赛弗, 20) X(克何林, 21) X(谜之魔剑士, 22) X(凯特, 23) X(古斯塔夫, 24) X(夏侬, 25) X(洛斯比裘夫, 26) \
    X(哈萨, 27) X(德柏尼亚, 28) X(马塞特, 29) X(亚拉提洛克, 30) X(希尔达, 31) X(莎夏, 32) X(吉榭尔, 33) X(米凯尔, 34) \
    X(莉莉斯, 35) X(耶克撒_法师, 36) X(耶克撒_法皇, 37) X(邪神, 38) X(雷瓦丁, 39) X(齐格菲_黑化, 40) X(齐格菲_魔化, 41) \
    X(洛斯比裘夫_刺客, 42) X(卡尔德里克, 43) X(莱希尔, 44) X(维洛, 45) X(雷文, 46) X(Elite_游侠, 501) X(Elite_英雄, 502) \
    X(Elite_剑士, 503) X(Elite_剑圣, 504) X(Elite_勇者, 505) X(Elite_战士, 506) X(Elite_战将, 507) \
    X(Elite_盗贼, 508) X(Elite_刺客, 509) X(Elite_海贼, 510) X(Elite_狂战士, 511) X(Elite_装甲兵, 512) \
    X(Elite_皇家守卫, 513) X(Elite_骑士, 514) X(Elite_圣骑士, 515) X(Elite_重装骑士, 516) X(Elite_天马, 517) \
    X(Elite_龙骑士, 518) X(Elite_天空骑士, 519) X(Elite_射手, 520) X(Elite_狙击手, 521) X(Elite_魔法师, 522) \
    X(Elite_魔导师, 523) X(Elite_僧侣, 524) X(Elite_圣者, 525) X(Elite_先知, 526) X(Elite_法皇, 527) \
    X(Soldier_游侠, 701) X(Soldier_英雄, 702) X(Soldier_剑士, 703) X(Soldier_剑圣, 704) X(Soldier_勇者, 705) \
    X(Soldier_战士, 706) X(Soldier_战将, 707) X(Soldier_盗贼, 708) X(Soldier_刺客, 709) X(Soldier_海贼, 710) \
    X(Soldier_狂战士, 711) X(Soldier_装甲兵, 712) X(Soldier_皇家守卫, 713) X(Soldier_骑士, 714) \
    X(Soldier_圣骑士, 715) X(Soldier_重装骑士, 716) X(Soldier_天马, 717) X(Soldier_龙骑士, 718) \
    X(Soldier_天空骑士, 719) X(Soldier_射手, 720) X(Soldier_狙击手, 721) X(Soldier_魔法师, 722) \
    X(Soldier_魔导师, 723) X(Soldier_僧侣, 724) X(Soldier_圣者, 725) X(Soldier_先知, 726) X(Soldier_法皇, 727) \
    X(NPC_年轻人, 901) X(NPC_老人, 902) X(作者, 999)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_Role, OSTREL_EM_ROLE_MEMBERS)
}  // namespace Marovane::Runtime
