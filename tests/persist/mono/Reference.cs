// The independent side of the binary-format check: the save and settings records as plain C# classes
// in an assembly named "Marovane.Runtime" (version 0.0.0.0), read and written by Mono's BinaryFormatter.
//   mono Marovane.Runtime.exe read-save FILE | read-setting FILE    print the file's record
//   mono Marovane.Runtime.exe write-save FILE | write-setting FILE  write the reference record, print it
// Printing: one line "path=value" per field in declaration order; lists as path[i]; booleans as
// true/false; a null string prints as empty.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("0.0.0.0")]

namespace Marovane.Runtime {

public enum EM_Role { 无 = 0 }
public enum EM_Gender { 无 = 0, 男性 = 1, 女性 = 2 }
public enum EM_Faction { 无 = 0, 玩家 = 1, 友方 = 2, 敌人 = 3, 中立 = 4 }
public enum EM_Item { 无 = 0 }
public enum EM_Skill { 无 = 0 }
public enum EM_RobotActionType { 无 = 0, 先知 = 1, 行军 = 2, 固守 = 3, 警戒 = 4, 冲锋 = 5, 补给 = 6 }

[Serializable] public struct SaveVector2Int { public int x; public int y; }

[Serializable] public class SeedInfo {
    public int 生命种子使用情况, 行动力种子使用情况, 力量种子使用情况, 魔力种子使用情况, 技巧种子使用情况,
        敏捷种子使用情况, 幸运种子使用情况, 物理抗性种子使用情况, 魔法抗性种子使用情况;
}

[Serializable] public class SaveItem { public int durability; public EM_Item databaseID; }
[Serializable] public class SaveReward { public EM_Item id; public int count; }

[Serializable] public class SaveRole {
    public EM_Role databaseID;
    public EM_Gender gender;
    public string roleName;
    public int age, hp, level, exp;
    public bool isActive, isDead, isAwakened, isSoldier;
    public string soldierSign;
    public bool hadChanged;
    public EM_Faction faction;
    public SaveVector2Int cellPos;
    public int hadBeStealCount;
    public SeedInfo seedInfo = new SeedInfo();
    public List<SaveItem> package;
    public List<SaveReward> drops;
    public List<EM_Skill> learnedSkills;
    public bool isGoMap, tempRole, isBoss;
    public EM_RobotActionType mainRobotActionType, subRobotActionType;
    public EM_Role lockTarget;
    public bool autoChangeMode;
    public int healerDistance;
    public SaveVector2Int onlyMoveTarget;
    public bool onlyMoveAutoDuel;
}

[Serializable] public class Save {
    public string version;
    public int levelID, turnID;
    public string date;
    public int saveBook, money;
    public bool ellieAwakened;
    public string winDistribute, loseDistribute;
    public List<SaveRole> roles = new List<SaveRole>();
    public List<SaveItem> wareHouse = new List<SaveItem>();
    public List<SaveVector2Int> levelEvents = new List<SaveVector2Int>();
}

[Serializable] public class Setting {
    public int 音乐音量 = 30, 音效音量 = 50;
    public bool 游戏帧率 = true, 角色血条 = true, 高速移动 = false, 快捷结束 = false, 等级排序 = false,
        出击分组 = true, 结束确认 = true, 自动结束 = true, 自动聚焦 = true, 关卡剧情 = true, 新手教程 = true;
}

public static class Reference {
    static void Print(StringBuilder o, string path, object v) {
        if (v == null) { o.Append(path).Append("=\n"); return; }
        Type t = v.GetType();
        if (t == typeof(string)) o.Append(path).Append('=').Append((string)v).Append('\n');
        else if (t == typeof(bool)) o.Append(path).Append('=').Append((bool)v ? "true" : "false").Append('\n');
        else if (t == typeof(int)) o.Append(path).Append('=').Append((int)v).Append('\n');
        else if (t.IsEnum) o.Append(path).Append('=').Append(Convert.ToInt32(v)).Append('\n');
        else if (v is IList) {
            IList l = (IList)v;
            for (int i = 0; i < l.Count; i++) Print(o, path + "[" + i + "]", l[i]);
        } else {
            foreach (FieldInfo f in t.GetFields(BindingFlags.Public | BindingFlags.Instance))
                Print(o, path == "" ? f.Name : path + "." + f.Name, f.GetValue(v));
        }
    }

    static SaveVector2Int V(int x, int y) { SaveVector2Int v; v.x = x; v.y = y; return v; }

    // A slot that uses what the serializer can write: shared strings, null strings, lists with spare
    // capacity and without any, values outside the named enumeration members, negative numbers.
    static Save MakeSave() {
        var s = new Save();
        s.version = "1.2.0"; s.levelID = 12; s.turnID = 3; s.date = "2024-05-01 08:09:10";
        s.saveBook = 1; s.money = -5; s.ellieAwakened = true; s.winDistribute = "压制据点"; s.loseDistribute = null;
        string sign = "伏兵";
        for (int i = 0; i < 6; i++) {
            var r = new SaveRole();
            r.databaseID = (EM_Role)(i < 3 ? i + 1 : 701 + i); r.gender = (EM_Gender)(i % 3);
            r.roleName = i % 2 == 0 ? "克蕾儿" : null; r.age = 16 + i; r.hp = i * 3; r.level = i + 1; r.exp = 99 - i;
            r.isActive = i % 2 == 1; r.isDead = i == 4; r.isAwakened = i == 2; r.isSoldier = i >= 3;
            r.soldierSign = i >= 3 ? sign : ""; r.hadChanged = i == 1;
            r.faction = (EM_Faction)(i < 3 ? 1 : 1 + i % 4); r.cellPos = V(i, -i);
            r.hadBeStealCount = i % 2; r.seedInfo.力量种子使用情况 = i; r.seedInfo.魔法抗性种子使用情况 = -i;
            r.package = new List<SaveItem>(i == 0 ? 0 : 20);
            for (int k = 0; k < i; k++) r.package.Add(new SaveItem { durability = 40 - k, databaseID = (EM_Item)(200 + k) });
            r.drops = new List<SaveReward>();
            if (i >= 3) r.drops.Add(new SaveReward { id = (EM_Item)107, count = i });
            r.learnedSkills = new List<EM_Skill>();
            for (int k = 0; k < i % 3; k++) r.learnedSkills.Add((EM_Skill)(k + 5));
            r.isGoMap = i != 4; r.tempRole = i == 1; r.isBoss = i == 5;
            r.mainRobotActionType = (EM_RobotActionType)(i % 7); r.subRobotActionType = (EM_RobotActionType)6;
            r.lockTarget = (EM_Role)(i == 5 ? 3 : 0); r.autoChangeMode = i == 3; r.healerDistance = i < 3 ? 10 : i;
            r.onlyMoveTarget = V(i * 2, 7); r.onlyMoveAutoDuel = i == 5;
            s.roles.Add(r);
        }
        s.wareHouse.Add(new SaveItem { durability = 1, databaseID = (EM_Item)91 });
        for (int k = 0; k < 5; k++) s.levelEvents.Add(V(1000 + k, k));
        return s;
    }

    static Setting MakeSetting() {
        var s = new Setting();
        s.音乐音量 = 0; s.音效音量 = 100; s.游戏帧率 = false; s.高速移动 = true; s.等级排序 = true; s.新手教程 = false;
        return s;
    }

    public static int Main(string[] args) {
        Console.OutputEncoding = new UTF8Encoding(false);
        var bf = new BinaryFormatter();
        object record;
        switch (args[0]) {
            case "read-save":
            case "read-setting":
                using (var f = File.OpenRead(args[1])) record = bf.Deserialize(f);
                if (args[0] == "read-save") record = (Save)record; else record = (Setting)record;
                break;
            case "write-save":
            case "write-setting":
                record = args[0] == "write-save" ? (object)MakeSave() : MakeSetting();
                using (var f = File.Create(args[1])) bf.Serialize(f, record);
                break;
            default:
                return 2;
        }
        var o = new StringBuilder();
        Print(o, "", record);
        Console.Out.Write(o.ToString());
        return 0;
    }
}

}
