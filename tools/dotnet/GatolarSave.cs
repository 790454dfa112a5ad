// The save file's classes as the game's own code module declares them, and a driver around the
// .NET runtime's binary formatter. Compile it as an assembly named Gatolar (mcs -out:Gatolar.exe)
// so that the library name it writes is the game's.
//
//   mono Gatolar.exe fixtures DIR   write the fixture files and the JSON each one must decode to
//   mono Gatolar.exe dump FILE      print the snapshot in FILE as JSON (exit 1 when it cannot be
//                                   read, 3 when its root is another class)
//   mono Gatolar.exe bench N        time N serializations and N deserializations of a full save
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class PlayerCat {
    public int catId;
    public int catSceneId;
    public int catPosId;
    public string catName;
    public bool tiredOut;
    public bool cHat;
    public bool cBody;
    public bool cFace;
    public bool cTail;
    public int cHatId;
    public int cFaceId;
    public int cBodyId;
    public int cTailId;

    public PlayerCat(int catId, int catSceneId, int catPosId, string catName, bool tiredOut,
                     bool cHat, bool cBody, bool cFace, bool cTail, int cHatId, int cFaceId,
                     int cBodyId, int cTailId) {
        this.catId = catId;
        this.catSceneId = catSceneId;
        this.catPosId = catPosId;
        this.catName = catName;
        this.tiredOut = tiredOut;
        this.cHat = cHat;
        this.cBody = cBody;
        this.cFace = cFace;
        this.cTail = cTail;
        this.cHatId = cHatId;
        this.cFaceId = cFaceId;
        this.cBodyId = cBodyId;
        this.cTailId = cTailId;
    }
}

[Serializable]
public class BuscasVar {
    public int buscaTime;
    public int buscaReward;
    public int buscaCurrency;
    public int buscaAd;
    public DateTime buscaStarted;

    public BuscasVar(int buscaTime, int buscaReward, int buscaCurrency, int buscaAd,
                     DateTime buscaStarted) {
        this.buscaTime = buscaTime;
        this.buscaReward = buscaReward;
        this.buscaCurrency = buscaCurrency;
        this.buscaStarted = buscaStarted;
    }
}

[Serializable]
public class PlayerRoupaClass {
    public int roupaId;
    public int roupaCategory;
    public bool roupaBusy;

    public PlayerRoupaClass() {}
    public PlayerRoupaClass(int roupaId, int roupaCategory, bool roupaBusy) {
        this.roupaId = roupaId;
        this.roupaCategory = roupaCategory;
        this.roupaBusy = roupaBusy;
    }
}

[Serializable]
public class PlayerSaveData {
    public int pCoins;
    public int pRuby;
    public Dictionary<int, int> pPlayerCards;
    public List<PlayerCat> pPlayerAllCats;
    public Dictionary<int, PlayerCat> pPlayerActiveCats;
    public List<int> pPlayerBusyCats;
    public Dictionary<int, BuscasVar> pPlayerQuests;
    public int pPlayerBooster;
    public int pPlayerBoosterGold;
    public int pPlayerBoosterDiamond;
    public double pTotalQuests;
    public int pActiveScene;
    public List<int> pPlayerScenes;
    public List<int> pPlayerPacks;
    public bool pDebugMode;
    public int pAdCount;
    public DateTime pCatGoldTime;
    public List<PlayerRoupaClass> pHats;
    public List<PlayerRoupaClass> pBodys;
    public List<PlayerRoupaClass> pFaces;
    public List<PlayerRoupaClass> pTails;

    public PlayerSaveData() {
        pCoins = 100;
        pRuby = 50;
        pPlayerCards = new Dictionary<int, int>();
        pPlayerAllCats = new List<PlayerCat>();
        pPlayerActiveCats = new Dictionary<int, PlayerCat>();
        pPlayerBusyCats = new List<int>();
        pPlayerQuests = new Dictionary<int, BuscasVar>();
        pPlayerBooster = 1;
        pPlayerBoosterGold = 0;
        pPlayerBoosterDiamond = 0;
        pTotalQuests = 0;
        pActiveScene = 0;
        pPlayerScenes = new List<int>();
        pPlayerPacks = new List<int>();
        foreach (int p in new[] {1, 2, 3, 4, 5, 6, 7, 8, 99}) pPlayerPacks.Add(p);
        pDebugMode = false;
        pAdCount = 0;
        pCatGoldTime = DateTime.Now;
        pHats = new List<PlayerRoupaClass>();
        pBodys = new List<PlayerRoupaClass>();
        pFaces = new List<PlayerRoupaClass>();
        pTails = new List<PlayerRoupaClass>();
    }
}

// The JSON shape of the save tool, written exactly as the game's JSON writer writes it (compact,
// members in order, the same escapes and number forms), so the two can be compared as text.
static class SaveJson {
    static void Str(StringBuilder sb, string s) {
        if (s == null) {
            sb.Append("null");
            return;
        }
        sb.Append('"');
        foreach (char c in s) {
            switch (c) {
                case '"': sb.Append("\\\""); break;
                case '\\': sb.Append("\\\\"); break;
                case '\n': sb.Append("\\n"); break;
                case '\r': sb.Append("\\r"); break;
                case '\t': sb.Append("\\t"); break;
                case '\b': sb.Append("\\b"); break;
                case '\f': sb.Append("\\f"); break;
                default:
                    if (c < 0x20) sb.Append("\\u").Append(((int)c).ToString("x4"));
                    else sb.Append(c);
                    break;
            }
        }
        sb.Append('"');
    }

    static string Num(double d) {
        if (double.IsNaN(d) || double.IsInfinity(d)) return "null";
        string s = d.ToString("R", CultureInfo.InvariantCulture).Replace('E', 'e');
        if (s.IndexOfAny(new[] {'.', 'e'}) < 0) s += ".0";
        return s;
    }

    static string B(bool b) { return b ? "true" : "false"; }

    static void Date(StringBuilder sb, DateTime d) {
        string kind = KindBits.Of(d) == 3          ? "local-repeated-hour"
                      : d.Kind == DateTimeKind.Local ? "local"
                      : d.Kind == DateTimeKind.Utc   ? "utc"
                                                     : "unspecified";
        sb.Append("{\"ticks\":").Append(d.Ticks).Append(",\"kind\":\"").Append(kind).Append("\"}");
    }

    static void Cat(StringBuilder sb, PlayerCat c) {
        if (c == null) {
            sb.Append("null");
            return;
        }
        sb.Append("{\"catId\":").Append(c.catId);
        sb.Append(",\"catSceneId\":").Append(c.catSceneId);
        sb.Append(",\"catPosId\":").Append(c.catPosId);
        sb.Append(",\"catName\":");
        Str(sb, c.catName);
        sb.Append(",\"tiredOut\":").Append(B(c.tiredOut));
        sb.Append(",\"cHat\":").Append(B(c.cHat));
        sb.Append(",\"cBody\":").Append(B(c.cBody));
        sb.Append(",\"cFace\":").Append(B(c.cFace));
        sb.Append(",\"cTail\":").Append(B(c.cTail));
        sb.Append(",\"cHatId\":").Append(c.cHatId);
        sb.Append(",\"cFaceId\":").Append(c.cFaceId);
        sb.Append(",\"cBodyId\":").Append(c.cBodyId);
        sb.Append(",\"cTailId\":").Append(c.cTailId).Append('}');
    }

    static void Ints(StringBuilder sb, List<int> l) {
        sb.Append('[');
        for (int i = 0; i < l.Count; i++) sb.Append(i > 0 ? "," : "").Append(l[i]);
        sb.Append(']');
    }

    static void Roupas(StringBuilder sb, List<PlayerRoupaClass> l) {
        sb.Append('[');
        for (int i = 0; i < l.Count; i++) {
            var r = l[i];
            sb.Append(i > 0 ? "," : "").Append("{\"roupaId\":").Append(r.roupaId);
            sb.Append(",\"roupaCategory\":").Append(r.roupaCategory);
            sb.Append(",\"roupaBusy\":").Append(B(r.roupaBusy)).Append('}');
        }
        sb.Append(']');
    }

    public static string Of(PlayerSaveData d) {
        var sb = new StringBuilder();
        sb.Append("{\"pCoins\":").Append(d.pCoins).Append(",\"pRuby\":").Append(d.pRuby);
        sb.Append(",\"pPlayerCards\":{");
        bool first = true;
        foreach (var kv in d.pPlayerCards) {
            sb.Append(first ? "" : ",").Append('"').Append(kv.Key).Append("\":").Append(kv.Value);
            first = false;
        }
        sb.Append("},\"pPlayerAllCats\":[");
        for (int i = 0; i < d.pPlayerAllCats.Count; i++) {
            if (i > 0) sb.Append(',');
            Cat(sb, d.pPlayerAllCats[i]);
        }
        sb.Append("],\"pPlayerActiveCats\":{");
        first = true;
        var shared = new List<int>();
        foreach (var kv in d.pPlayerActiveCats) {
            sb.Append(first ? "" : ",").Append('"').Append(kv.Key).Append("\":");
            Cat(sb, kv.Value);
            first = false;
            foreach (var c in d.pPlayerAllCats)
                if (kv.Value != null && ReferenceEquals(c, kv.Value)) {
                    shared.Add(kv.Key);
                    break;
                }
        }
        shared.Sort();
        sb.Append("},\"pPlayerBusyCats\":");
        Ints(sb, d.pPlayerBusyCats);
        sb.Append(",\"pPlayerQuests\":{");
        first = true;
        foreach (var kv in d.pPlayerQuests) {
            var q = kv.Value;
            sb.Append(first ? "" : ",").Append('"').Append(kv.Key).Append("\":");
            sb.Append("{\"buscaTime\":").Append(q.buscaTime);
            sb.Append(",\"buscaReward\":").Append(q.buscaReward);
            sb.Append(",\"buscaCurrency\":").Append(q.buscaCurrency);
            sb.Append(",\"buscaAd\":").Append(q.buscaAd).Append(",\"buscaStarted\":");
            Date(sb, q.buscaStarted);
            sb.Append('}');
            first = false;
        }
        sb.Append("},\"pPlayerBooster\":").Append(d.pPlayerBooster);
        sb.Append(",\"pPlayerBoosterGold\":").Append(d.pPlayerBoosterGold);
        sb.Append(",\"pPlayerBoosterDiamond\":").Append(d.pPlayerBoosterDiamond);
        sb.Append(",\"pTotalQuests\":").Append(Num(d.pTotalQuests));
        sb.Append(",\"pActiveScene\":").Append(d.pActiveScene);
        sb.Append(",\"pPlayerScenes\":");
        Ints(sb, d.pPlayerScenes);
        sb.Append(",\"pPlayerPacks\":");
        Ints(sb, d.pPlayerPacks);
        sb.Append(",\"pDebugMode\":").Append(B(d.pDebugMode));
        sb.Append(",\"pAdCount\":").Append(d.pAdCount);
        sb.Append(",\"pCatGoldTime\":");
        Date(sb, d.pCatGoldTime);
        sb.Append(",\"pHats\":");
        Roupas(sb, d.pHats);
        sb.Append(",\"pBodys\":");
        Roupas(sb, d.pBodys);
        sb.Append(",\"pFaces\":");
        Roupas(sb, d.pFaces);
        sb.Append(",\"pTails\":");
        Roupas(sb, d.pTails);
        sb.Append(",\"sharedCats\":");
        Ints(sb, shared);
        sb.Append('}');
        return sb.ToString();
    }
}

// The top two bits of a date as the formatter stores them. Kind 3 (a local time in the hour a
// clock change repeats) reads as Local through the public API, so the bits are read directly.
static class KindBits {
    static readonly FieldInfo Data =
        typeof(DateTime).GetField("_dateData", BindingFlags.NonPublic | BindingFlags.Instance) ??
        typeof(DateTime).GetField("dateData", BindingFlags.NonPublic | BindingFlags.Instance);

    public static int Of(DateTime d) { return (int)((ulong)Data.GetValue(d) >> 62); }

    // The local time `d` as the runtime marks it in a repeated hour.
    public static DateTime RepeatedHour(DateTime d) {
        object box = d;
        Data.SetValue(box, (ulong)Data.GetValue(box) | (3UL << 62));
        return (DateTime)box;
    }
}

// The states the fixtures hold. Everything is fixed, so the files come out the same every time.
static class States {
    public static readonly DateTime Gold = new DateTime(638000000000000000, DateTimeKind.Local);

    public static PlayerSaveData NewGame() {
        var d = new PlayerSaveData();
        d.pCatGoldTime = Gold;
        return d;
    }

    // Shared and unshared cats, quests, clothes, a null and non-ASCII names, and lists and maps
    // whose history (removals, reused slots) shows in their capacity, version and order.
    public static PlayerSaveData Rich() {
        var d = NewGame();
        d.pCoins = 1234;
        d.pRuby = 77;
        d.pPlayerCards[12] = 3;
        d.pPlayerCards[0] = 1;
        d.pPlayerCards[5] = 2;
        d.pPlayerCards.Remove(0);
        d.pPlayerCards[40] = 1;  // takes the slot card 0 left
        d.pPlayerCards[7] = 9;
        d.pPlayerCards[12] = 4;
        var mina = new PlayerCat(0, 0, 2, "Mina", false, true, false, false, false, 3, 0, 0, 0);
        var luna = new PlayerCat(1, 0, 0, "Gatão \"Luna\" \U0001F431", false, false, true, false,
                                 false, 0, 0, 2, 0);
        var tom = new PlayerCat(3, 1, 5, "Tom", false, false, false, true, true, 0, 4, 0, 1);
        var nameless = new PlayerCat(5, 0, 1, null, false, false, false, false, false, 0, 0, 0, 0);
        d.pPlayerAllCats.Add(mina);
        d.pPlayerAllCats.Add(luna);
        d.pPlayerAllCats.Add(tom);
        d.pPlayerAllCats.Add(nameless);
        d.pPlayerAllCats.Add(new PlayerCat(6, 0, 3, "Mina", false, false, false, false, false,
                                           0, 0, 0, 0));
        d.pPlayerActiveCats[0] = mina;
        d.pPlayerActiveCats[3] = tom;
        // Luna came back from a quest: her active record carries only where she stands.
        d.pPlayerActiveCats[1] = new PlayerCat(1, 0, 4, "", false, false, false, false, false,
                                               0, 0, 0, 0);
        d.pPlayerBusyCats.Add(1);
        d.pPlayerBusyCats.Add(5);
        d.pPlayerBusyCats.Add(6);
        d.pPlayerBusyCats.Remove(1);
        d.pPlayerQuests[1] = new BuscasVar(60, 20, 1, 0, Gold);
        d.pPlayerQuests[5] = new BuscasVar(3600, 5, 2, 0, new DateTime(638000000100000000,
                                                                         DateTimeKind.Local));
        d.pPlayerQuests[6] = new BuscasVar(0, 40, 1, 0, Gold);
        d.pPlayerQuests.Remove(1);
        d.pPlayerBooster = 2;
        d.pPlayerBoosterGold = 1;
        d.pPlayerBoosterDiamond = 3;
        d.pTotalQuests = 45.5;
        d.pActiveScene = 1;
        d.pPlayerScenes = new List<int>(10);
        d.pPlayerScenes.Add(0);
        d.pPlayerScenes.Add(1);
        d.pDebugMode = true;
        d.pAdCount = 3;
        d.pHats.Add(new PlayerRoupaClass(7, 1, false));
        d.pHats.Add(new PlayerRoupaClass(3, 1, false));
        d.pBodys.Add(new PlayerRoupaClass(2, 2, true));
        d.pTails.Add(new PlayerRoupaClass(1, 4, false));
        d.pTails.Add(new PlayerRoupaClass(2, 4, false));
        d.pTails.RemoveAt(1);
        return d;
    }

    public static PlayerSaveData Kinds() {
        var d = NewGame();
        d.pCatGoldTime = new DateTime(638000000000000000, DateTimeKind.Utc);
        d.pPlayerQuests[1] = new BuscasVar(10, 1, 1, 0,
                                           new DateTime(638000000000000001, DateTimeKind.Local));
        d.pPlayerQuests[2] = new BuscasVar(10, 1, 1, 0, new DateTime(5, DateTimeKind.Unspecified));
        d.pPlayerQuests[3] = new BuscasVar(10, 1, 1, 0, DateTime.MaxValue);
        d.pPlayerQuests[4] = new BuscasVar(10, 1, 1, 0,
                                           new DateTime(DateTime.MaxValue.Ticks, DateTimeKind.Utc));
        d.pPlayerQuests[5] = new BuscasVar(
            10, 1, 1, 0,
            KindBits.RepeatedHour(new DateTime(638000000000000002, DateTimeKind.Local)));
        return d;
    }

    // The benchmark's save: 8 cats (4 at home, 4 on quests), 169 cards, 25 clothes, 4 quests,
    // everything added in order (as a player's progress adds it).
    public static PlayerSaveData Full() {
        var d = NewGame();
        d.pCoins = 98765;
        d.pRuby = 4321;
        for (int id = 0; id < 169; id++) d.pPlayerCards[id] = 1 + id % 3;
        string[] names = {"Mina", "Luna", "Tom", "Nina", "Bolinha", "Frajola", "Mimi", "Pretinho"};
        for (int i = 0; i < 8; i++) {
            var c = new PlayerCat(i, i % 2, i, names[i], false, i % 2 == 0, i % 3 == 0, i % 4 == 0,
                                  i % 5 == 0, i, i + 1, i + 2, i + 3);
            d.pPlayerAllCats.Add(c);
            if (i < 4) {
                d.pPlayerActiveCats[i] = c;
            } else {
                d.pPlayerBusyCats.Add(i);
                d.pPlayerQuests[i] = new BuscasVar(600 * i, 10 * i, 1 + i % 2, 0,
                                                   new DateTime(638000000000000000 + i * 10000000L,
                                                                DateTimeKind.Local));
            }
        }
        for (int i = 0; i < 7; i++) d.pHats.Add(new PlayerRoupaClass(i, 1, false));
        for (int i = 0; i < 6; i++) d.pBodys.Add(new PlayerRoupaClass(i, 2, false));
        for (int i = 0; i < 6; i++) d.pFaces.Add(new PlayerRoupaClass(i, 3, false));
        for (int i = 0; i < 6; i++) d.pTails.Add(new PlayerRoupaClass(i, 4, false));
        d.pTotalQuests = 160;
        d.pPlayerScenes.Add(0);
        d.pPlayerScenes.Add(1);
        d.pPlayerBooster = 5;
        d.pPlayerBoosterGold = 2;
        d.pPlayerBoosterDiamond = 1;
        d.pAdCount = 12;
        return d;
    }
}

public static class Program {
    static readonly Encoding Utf8 = new UTF8Encoding(false);

    static void Save(object graph, string path) {
        using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, graph);
    }

    static void Fixture(string dir, string name, PlayerSaveData d) {
        Save(d, Path.Combine(dir, name + ".cat"));
        File.WriteAllText(Path.Combine(dir, name + ".json"), SaveJson.Of(d) + "\n", Utf8);
    }

    static int Fixtures(string dir) {
        Directory.CreateDirectory(dir);
        Fixture(dir, "newgame", States.NewGame());
        Fixture(dir, "rich", States.Rich());
        Fixture(dir, "kinds", States.Kinds());
        Fixture(dir, "full", States.Full());
        // As the game always wrote: the file opened without truncation, so a shorter snapshot
        // leaves the tail of the longer one behind its message end.
        string trailing = Path.Combine(dir, "trailing.cat");
        Save(States.Rich(), trailing);
        using (var f = new FileStream(trailing, FileMode.OpenOrCreate))
            new BinaryFormatter().Serialize(f, States.NewGame());
        File.WriteAllText(Path.Combine(dir, "trailing.json"), SaveJson.Of(States.NewGame()) + "\n",
                          Utf8);
        Save(States.Full().pPlayerAllCats[0], Path.Combine(dir, "other-root.cat"));
        return 0;
    }

    static int Dump(string path) {
        object graph;
        try {
            using (var f = File.OpenRead(path)) graph = new BinaryFormatter().Deserialize(f);
        } catch (Exception e) {
            Console.Error.WriteLine("Gatolar.exe: " + path + ": " + e.Message);
            return 1;
        }
        var stdout = new StreamWriter(Console.OpenStandardOutput(), Utf8);
        var d = graph as PlayerSaveData;
        if (d == null) {
            stdout.Write("{\"root\":\"not-PlayerSaveData\"}\n");
            stdout.Flush();
            return 3;
        }
        stdout.Write(SaveJson.Of(d) + "\n");
        stdout.Flush();
        return 0;
    }

    static long Median(List<long> v) {
        v.Sort();
        return v[v.Count / 2];
    }

    static int Bench(int n) {
        var d = States.Full();
        var bf = new BinaryFormatter();
        var ms = new MemoryStream();
        double nsPerTick = 1e9 / Stopwatch.Frequency;
        // Let the runtime compile and warm its caches first, as a running game's would be.
        for (int i = 0; i < 50; i++) {
            ms.SetLength(0);
            bf.Serialize(ms, d);
            ms.Position = 0;
            bf.Deserialize(ms);
        }
        var write = new List<long>();
        var read = new List<long>();
        var sw = new Stopwatch();
        for (int i = 0; i < n; i++) {
            ms.SetLength(0);
            sw.Restart();
            bf.Serialize(ms, d);
            sw.Stop();
            write.Add((long)(sw.ElapsedTicks * nsPerTick));
        }
        byte[] bytes = ms.ToArray();
        for (int i = 0; i < n; i++) {
            var input = new MemoryStream(bytes, false);
            sw.Restart();
            bf.Deserialize(input);
            sw.Stop();
            read.Add((long)(sw.ElapsedTicks * nsPerTick));
        }
        Console.WriteLine("bytes " + bytes.Length);
        Console.WriteLine("serialize_median_ns " + Median(write));
        Console.WriteLine("deserialize_median_ns " + Median(read));
        return 0;
    }

    public static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "fixtures") return Fixtures(args[1]);
        if (args.Length == 2 && args[0] == "dump") return Dump(args[1]);
        if (args.Length == 2 && args[0] == "bench") return Bench(int.Parse(args[1]));
        Console.Error.WriteLine("usage: Gatolar.exe fixtures DIR | dump FILE | bench N");
        return 2;
    }
}
