#pragma once
// The battle vocabulary: every fixed key text that the battle rules, the content fixtures and
// the loopback backend share, under one name each, and the status kinds by their table and
// place in the status catalogue. docs/battle-keys.md gives the role of each status key.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::Config::BattleKeys {

// ---- status kinds by table and place in the catalogue
// Unshared kinds carry their label as key text; kinds that share one key text across tables
// take the text of the first of them in catalogue creation order. Buff88, Debuff86 to Debuff88,
// NameOnly01 and NameOnly02 are keys the tables know of but never enter for a unit.
inline constexpr std::string_view Debuff01 = "Debuff01";
inline constexpr std::string_view Debuff02 = "Debuff02";
inline constexpr std::string_view Debuff03 = "Debuff03";
inline constexpr std::string_view Debuff04 = "Debuff04";
inline constexpr std::string_view Debuff05 = "Debuff05";
inline constexpr std::string_view Debuff06 = "Debuff06";
inline constexpr std::string_view Debuff07 = "Debuff07";
inline constexpr std::string_view Debuff08 = "Debuff08";
inline constexpr std::string_view Debuff09 = "Debuff09";
inline constexpr std::string_view Debuff10 = "Debuff10";
inline constexpr std::string_view Debuff11 = "Debuff11";
inline constexpr std::string_view Debuff12 = "Debuff12";
inline constexpr std::string_view Debuff13 = "Debuff13";
inline constexpr std::string_view Debuff14 = "Debuff14";
inline constexpr std::string_view Debuff15 = "Debuff15";
inline constexpr std::string_view Debuff16 = "Debuff16";
inline constexpr std::string_view Debuff17 = "Debuff17";
inline constexpr std::string_view Debuff18 = "Debuff18";
inline constexpr std::string_view Debuff19 = "Debuff19";
inline constexpr std::string_view Debuff20 = "Debuff20";
inline constexpr std::string_view Debuff21 = "Debuff21";
inline constexpr std::string_view Debuff22 = "Debuff22";
inline constexpr std::string_view Debuff23 = "Debuff23";
inline constexpr std::string_view Debuff24 = "Debuff24";
inline constexpr std::string_view Debuff25 = "Debuff25";
inline constexpr std::string_view Debuff26 = "Debuff26";
inline constexpr std::string_view Debuff27 = "Debuff27";
inline constexpr std::string_view Debuff28 = "Debuff28";
inline constexpr std::string_view Debuff29 = "Debuff29";
inline constexpr std::string_view Debuff30 = "Debuff30";
inline constexpr std::string_view Debuff31 = "Debuff31";
inline constexpr std::string_view Debuff32 = "Debuff32";
inline constexpr std::string_view Debuff33 = "Debuff33";
inline constexpr std::string_view Debuff34 = "Debuff34";
inline constexpr std::string_view Debuff35 = "Debuff35";
inline constexpr std::string_view Debuff36 = "Debuff36";
inline constexpr std::string_view Debuff37 = "Debuff37";
inline constexpr std::string_view Debuff38 = "Debuff38";
inline constexpr std::string_view Debuff39 = "Debuff39";
inline constexpr std::string_view Debuff40 = "Debuff40";
inline constexpr std::string_view Debuff41 = "Debuff41";
inline constexpr std::string_view Debuff42 = "Debuff42";
inline constexpr std::string_view Debuff43 = "Debuff43";
inline constexpr std::string_view Debuff44 = "Debuff44";
inline constexpr std::string_view Debuff45 = "Debuff45";
inline constexpr std::string_view Debuff46 = "Debuff46";
inline constexpr std::string_view Debuff47 = "Debuff47";
inline constexpr std::string_view Debuff48 = "Debuff48";
inline constexpr std::string_view Debuff49 = "Debuff49";
inline constexpr std::string_view Debuff50 = "Debuff50";
inline constexpr std::string_view Debuff51 = "Debuff51";
inline constexpr std::string_view Debuff52 = "Debuff52";
inline constexpr std::string_view Debuff53 = "Debuff53";
inline constexpr std::string_view Debuff54 = "Debuff54";
inline constexpr std::string_view Debuff55 = "Debuff55";
inline constexpr std::string_view Debuff56 = "Debuff56";
inline constexpr std::string_view Debuff57 = "Debuff57";
inline constexpr std::string_view Debuff58 = "Debuff58";
inline constexpr std::string_view Debuff59 = "Debuff59";
inline constexpr std::string_view Debuff60 = "Debuff60";
inline constexpr std::string_view Debuff61 = "Debuff61";
inline constexpr std::string_view Debuff62 = "Debuff62";
inline constexpr std::string_view Debuff63 = "Debuff63";
inline constexpr std::string_view Debuff64 = "Debuff64";
inline constexpr std::string_view Debuff65 = "Debuff65";
inline constexpr std::string_view Debuff66 = "Debuff66";
inline constexpr std::string_view Debuff67 = "Debuff67";
inline constexpr std::string_view Debuff68 = "Debuff68";
inline constexpr std::string_view Debuff69 = "Debuff69";
inline constexpr std::string_view Debuff70 = "Debuff70";
inline constexpr std::string_view Debuff71 = "Debuff71";
inline constexpr std::string_view Debuff72 = "Debuff72";
inline constexpr std::string_view Debuff73 = "Debuff73";
inline constexpr std::string_view Debuff74 = "Debuff74";
inline constexpr std::string_view Debuff75 = "Debuff75";
inline constexpr std::string_view Debuff76 = "Debuff76";
inline constexpr std::string_view Debuff77 = "Debuff77";
inline constexpr std::string_view Debuff78 = "Debuff78";
inline constexpr std::string_view Debuff79 = "Debuff79";
inline constexpr std::string_view Debuff80 = "Debuff80";
inline constexpr std::string_view Debuff81 = "Debuff81";
inline constexpr std::string_view Debuff82 = "Debuff82";
inline constexpr std::string_view Debuff83 = "Debuff83";
inline constexpr std::string_view Buff01 = "Buff01";
inline constexpr std::string_view Buff02 = "Buff02";
inline constexpr std::string_view Buff03 = "Buff03";
inline constexpr std::string_view Buff04 = "Buff04";
inline constexpr std::string_view Buff05 = "Buff05";
inline constexpr std::string_view Buff06 = "Buff06";
inline constexpr std::string_view Buff07 = "Buff07";
inline constexpr std::string_view Buff08 = "Buff08";
inline constexpr std::string_view Buff09 = "Buff09";
inline constexpr std::string_view Buff10 = "Buff10";
inline constexpr std::string_view Buff11 = "Buff11";
inline constexpr std::string_view Buff12 = "Buff12";
inline constexpr std::string_view Buff13 = "Buff13";
inline constexpr std::string_view Buff14 = "Buff14";
inline constexpr std::string_view Buff15 = "Buff15";
inline constexpr std::string_view Buff16 = "Buff16";
inline constexpr std::string_view Debuff84 = "Debuff84";
inline constexpr std::string_view Debuff85 = "Debuff85";
inline constexpr std::string_view Buff17 = "Buff17";
inline constexpr std::string_view Buff18 = "Buff18";
inline constexpr std::string_view Buff19 = "Buff19";
inline constexpr std::string_view Buff20 = "Buff20";
inline constexpr std::string_view Buff21 = "Buff21";
inline constexpr std::string_view Buff22 = "Buff22";
inline constexpr std::string_view Buff23 = "Buff23";
inline constexpr std::string_view Buff24 = "Buff24";
inline constexpr std::string_view Buff25 = "Buff25";
inline constexpr std::string_view Buff26 = Debuff38;
inline constexpr std::string_view Buff27 = "Buff27";
inline constexpr std::string_view Buff28 = "Buff28";
inline constexpr std::string_view Buff29 = "Buff29";
inline constexpr std::string_view Buff30 = "Buff30";
inline constexpr std::string_view Buff31 = "Buff31";
inline constexpr std::string_view Buff32 = "Buff32";
inline constexpr std::string_view Buff33 = "Buff33";
inline constexpr std::string_view Buff34 = "Buff34";
inline constexpr std::string_view Buff35 = "Buff35";
inline constexpr std::string_view Buff36 = "Buff36";
inline constexpr std::string_view Buff37 = "Buff37";
inline constexpr std::string_view Buff38 = "Buff38";
inline constexpr std::string_view Buff39 = "Buff39";
inline constexpr std::string_view Buff40 = "Buff40";
inline constexpr std::string_view Buff41 = "Buff41";
inline constexpr std::string_view Buff42 = "Buff42";
inline constexpr std::string_view Buff43 = "Buff43";
inline constexpr std::string_view Buff44 = "Buff44";
inline constexpr std::string_view Buff45 = "Buff45";
inline constexpr std::string_view Buff46 = "Buff46";
inline constexpr std::string_view Buff47 = "Buff47";
inline constexpr std::string_view Buff48 = "Buff48";
inline constexpr std::string_view Buff49 = "Buff49";
inline constexpr std::string_view Buff50 = "Buff50";
inline constexpr std::string_view Buff51 = "Buff51";
inline constexpr std::string_view Buff52 = "Buff52";
inline constexpr std::string_view Buff53 = "Buff53";
inline constexpr std::string_view Buff54 = "Buff54";
inline constexpr std::string_view Buff55 = Debuff62;
inline constexpr std::string_view Buff56 = "Buff56";
inline constexpr std::string_view Buff57 = "Buff57";
inline constexpr std::string_view Buff58 = "Buff58";
inline constexpr std::string_view Buff59 = "Buff59";
inline constexpr std::string_view Buff60 = "Buff60";
inline constexpr std::string_view Buff61 = "Buff61";
inline constexpr std::string_view Buff62 = "Buff62";
inline constexpr std::string_view Buff63 = "Buff63";
inline constexpr std::string_view Buff64 = "Buff64";
inline constexpr std::string_view Buff65 = "Buff65";
inline constexpr std::string_view Buff66 = "Buff66";
inline constexpr std::string_view Buff67 = "Buff67";
inline constexpr std::string_view Buff68 = "Buff68";
inline constexpr std::string_view Buff69 = "Buff69";
inline constexpr std::string_view Buff70 = "Buff70";
inline constexpr std::string_view Buff71 = "Buff71";
inline constexpr std::string_view Buff72 = "Buff72";
inline constexpr std::string_view Buff73 = Debuff66;
inline constexpr std::string_view Buff74 = "Buff74";
inline constexpr std::string_view Buff75 = "Buff75";
inline constexpr std::string_view Buff76 = "Buff76";
inline constexpr std::string_view Buff77 = "Buff77";
inline constexpr std::string_view Buff78 = Debuff71;
inline constexpr std::string_view Buff79 = Debuff70;
inline constexpr std::string_view Buff80 = "Buff80";
inline constexpr std::string_view Buff81 = "Buff81";
inline constexpr std::string_view Buff82 = "Buff82";
inline constexpr std::string_view Buff83 = "Buff83";
inline constexpr std::string_view Buff84 = "Buff84";
inline constexpr std::string_view Buff85 = "Buff85";
inline constexpr std::string_view Buff86 = "Buff86";
inline constexpr std::string_view Buff87 = "Buff87";
inline constexpr std::string_view Third01 = Debuff66;
inline constexpr std::string_view Third02 = "Third02";
inline constexpr std::string_view Third03 = "Third03";
inline constexpr std::string_view Third04 = Buff76;
inline constexpr std::string_view Third05 = "Third05";
inline constexpr std::string_view Third06 = "Third06";
inline constexpr std::string_view Third07 = "Third07";
inline constexpr std::string_view Third08 = "Third08";
inline constexpr std::string_view Third09 = "Third09";
inline constexpr std::string_view Third10 = "Third10";
inline constexpr std::string_view Third11 = Debuff80;
inline constexpr std::string_view Third12 = "Third12";
inline constexpr std::string_view Third13 = "Third13";
inline constexpr std::string_view Third14 = "Third14";
inline constexpr std::string_view Buff88 = "Buff88";
inline constexpr std::string_view Debuff86 = "Debuff86";
inline constexpr std::string_view Debuff87 = "Debuff87";
inline constexpr std::string_view Debuff88 = "Debuff88";
inline constexpr std::string_view NameOnly01 = "NameOnly01";
inline constexpr std::string_view NameOnly02 = "NameOnly02";

enum class StatusTableKind { Buff, Debuff, Third };

// ---- buff keys
inline constexpr std::string_view AccuracyBuffA = Buff02;
inline constexpr std::string_view AccuracyUp = Buff03;
inline constexpr std::string_view ActorBuff = Buff72;
inline constexpr std::string_view AttackUp = Buff05;
inline constexpr std::string_view AttackUpA = Buff11;
inline constexpr std::string_view AttackUpB = Buff15;
inline constexpr std::string_view BackfireBuffC = Buff16;
inline constexpr std::string_view BlindByParams = Buff17;
inline constexpr std::string_view BoonA = Buff23;
inline constexpr std::string_view BoonB = Buff24;
inline constexpr std::string_view BoonC = Buff25;
inline constexpr std::string_view BoonD = Buff27;
inline constexpr std::string_view ChainEnabler = Buff30;
inline constexpr std::string_view ChargedBuff = Buff32;
inline constexpr std::string_view CleansingFocus = Buff33;
inline constexpr std::string_view CleansingGuard = Buff35;
inline constexpr std::string_view CleansingHealBoostA = Buff36;
inline constexpr std::string_view CleansingHealBoostB = Buff39;
inline constexpr std::string_view CleansingImmunity = Buff40;
inline constexpr std::string_view CleansingStance = Buff41;
inline constexpr std::string_view CooldownCut = Buff45;
inline constexpr std::string_view CritBuffB = Buff46;
inline constexpr std::string_view CritUp = Buff47;
inline constexpr std::string_view CritUpB = Buff48;
inline constexpr std::string_view CurseReturnBuff = Buff50;
inline constexpr std::string_view DamageHealBuff = Buff51;
inline constexpr std::string_view DamageReduction = Buff52;
inline constexpr std::string_view DamageReductionBuff = Buff59;
inline constexpr std::string_view DebuffWard = Buff28;
inline constexpr std::string_view EnduredBuff = Buff60;
inline constexpr std::string_view EnergyRegenBuff = Buff61;
inline constexpr std::string_view EnergyToHpBuff = Buff63;
inline constexpr std::string_view EvasionBuffB = Buff64;
inline constexpr std::string_view EvasionUp = Buff67;
inline constexpr std::string_view Frenzy = Buff31;
inline constexpr std::string_view GuardHalfBuff = Buff68;
inline constexpr std::string_view GuardStanceBuff = Buff69;
inline constexpr std::string_view LifeStealBuffA = Buff70;
inline constexpr std::string_view LifeStealBuffB = Buff75;
inline constexpr std::string_view NegateChanceBuffB = Buff77;
inline constexpr std::string_view NegationChance = Buff80;
inline constexpr std::string_view NegationFullA = Buff85;
inline constexpr std::string_view NegationFullB = Buff87;
inline constexpr std::string_view NegationFullC = Buff01;
inline constexpr std::string_view OnStruckTrigger = Buff86;
inline constexpr std::string_view PrecisionBuff = Buff04;
inline constexpr std::string_view PurgeStance = Buff06;
inline constexpr std::string_view RageBuff = Buff07;
inline constexpr std::string_view RallyBuff = Buff78;
inline constexpr std::string_view RecoveryBuff = Buff09;
inline constexpr std::string_view ReflectChanceBuff = Buff10;
inline constexpr std::string_view ReflectFull = Buff12;
inline constexpr std::string_view RenewalBuff = Buff83;
inline constexpr std::string_view RetaliationB = Buff81;
inline constexpr std::string_view RetaliationC = Buff79;
inline constexpr std::string_view RetaliationStance = Buff18;
inline constexpr std::string_view ShieldBuff = Buff54;
inline constexpr std::string_view SpikeGuard = Buff19;
inline constexpr std::string_view SurgeBuff = Buff20;
inline constexpr std::string_view ThornBuff = Buff21;
inline constexpr std::string_view ValueTurnsBuff = Buff22;
inline constexpr std::string_view ValueTurnsSource = Buff34;

// ---- debuff keys
inline constexpr std::string_view AccuracyDown = Debuff08;
inline constexpr std::string_view AccuracyDownDebuffB = Debuff13;
inline constexpr std::string_view AccuracyKey = Debuff66;
inline constexpr std::string_view AfflictionA = Debuff16;
inline constexpr std::string_view AfflictionB = Debuff17;
inline constexpr std::string_view AfflictionC = Debuff18;
inline constexpr std::string_view AfflictionE = Debuff19;
inline constexpr std::string_view AfflictionF = Debuff20;
inline constexpr std::string_view AfflictionG = Debuff21;
inline constexpr std::string_view BaneB = Debuff22;
inline constexpr std::string_view BaneC = Debuff23;
inline constexpr std::string_view BaneD = Debuff24;
inline constexpr std::string_view BaneE = Debuff27;
inline constexpr std::string_view BaneF = Debuff28;
inline constexpr std::string_view Blind = Debuff37;
inline constexpr std::string_view BuffFailure = Debuff58;
inline constexpr std::string_view BurnDebuffA = Debuff40;
inline constexpr std::string_view BurnDebuffB = Debuff41;
inline constexpr std::string_view BurnDebuffC = Debuff43;
inline constexpr std::string_view BurnDebuffD = Debuff44;
inline constexpr std::string_view ChainedDebuff = Debuff45;
inline constexpr std::string_view CritDown = Debuff46;
inline constexpr std::string_view CritDownDebuffB = Debuff49;
inline constexpr std::string_view Daze = Debuff50;
inline constexpr std::string_view DazeDebuff = Debuff51;
inline constexpr std::string_view DetonableA = Debuff52;
inline constexpr std::string_view DetonableB = Debuff53;
inline constexpr std::string_view DetonableC = Debuff54;
inline constexpr std::string_view DispelB = Debuff55;
inline constexpr std::string_view DispelC = Debuff56;
inline constexpr std::string_view DispelD = Debuff57;
inline constexpr std::string_view DispelE = Debuff60;
inline constexpr std::string_view DispelF = Debuff61;
inline constexpr std::string_view DispelG = Debuff63;
inline constexpr std::string_view EnergyCut = Debuff65;
inline constexpr std::string_view EnergyScorch = Debuff67;
inline constexpr std::string_view EvasionDownB = Debuff68;
inline constexpr std::string_view EvasionDownDebuffC = Debuff72;
inline constexpr std::string_view Expose = Debuff73;
inline constexpr std::string_view ExposedA = Debuff74;
inline constexpr std::string_view ExposedB = Debuff76;
inline constexpr std::string_view HaltDebuff = Debuff79;
inline constexpr std::string_view HealBlock = Debuff81;
inline constexpr std::string_view Hinder = Debuff84;
inline constexpr std::string_view HoldDebuffB = Debuff01;
inline constexpr std::string_view HpCut = Debuff02;
inline constexpr std::string_view HpScaledDebuff = Debuff03;
inline constexpr std::string_view ListedDebuff = Debuff82;
inline constexpr std::string_view LockGroup3 = Debuff05;
inline constexpr std::string_view LockGroup4 = Debuff06;
inline constexpr std::string_view LockGroup5 = Debuff07;
inline constexpr std::string_view LockGroup6 = Debuff10;
// The debuff under which the leader's skills cannot be used; the command panel shows its
// remaining turns on the skill cells.
inline constexpr std::string_view SkillLockDebuff = LockGroup3;
inline constexpr std::string_view OriginMark = Debuff25;
inline constexpr std::string_view PriorityDebuffAAlias = Debuff29;
inline constexpr std::string_view RecoveryDown = Debuff30;
inline constexpr std::string_view SelfDebuff = Debuff31;
inline constexpr std::string_view SiphonDebuff = Debuff32;
inline constexpr std::string_view Suppression = Debuff33;
inline constexpr std::string_view VulnerabilityA = Debuff34;
inline constexpr std::string_view VulnerabilityB = Debuff35;
inline constexpr std::string_view WardedDebuffA = Debuff09;
inline constexpr std::string_view WardedDebuffB = Debuff11;
inline constexpr std::string_view WardedDebuffC = Debuff12;
inline constexpr std::string_view Weaken = Debuff36;

// ---- third- and fourth-table status keys
inline constexpr std::string_view DebuffWardThird = Third03;
inline constexpr std::string_view OnHitTrigger = Third14;
inline constexpr std::string_view ReflectThird = Third07;
inline constexpr std::string_view RetaliationCurseThird = Third08;
inline constexpr std::string_view RetaliationThird = Third09;

// ---- other status keys
inline constexpr std::string_view AfflictionH = Debuff42;
inline constexpr std::string_view AfflictionI = Debuff47;
inline constexpr std::string_view AfflictionJ = Debuff48;
inline constexpr std::string_view DisablingDebuffA = Debuff78;
inline constexpr std::string_view DisablingDebuffB = Debuff26;
inline constexpr std::string_view DrainAffliction = Debuff39;
inline constexpr std::string_view FrenzyDebuff = Debuff59;
inline constexpr std::string_view HasteBuff = Buff37;
inline constexpr std::string_view IncapacitatingDebuffA = Debuff64;
inline constexpr std::string_view IncapacitatingDebuffB = Debuff69;
inline constexpr std::string_view IncapacitatingDebuffC = Debuff75;
inline constexpr std::string_view IncapacitatingDebuffD = Debuff77;
inline constexpr std::string_view LifeStreamKey = Buff38;
inline constexpr std::string_view PoolFlowBuffA = Buff42;
inline constexpr std::string_view PoolFlowBuffB = Buff43;
inline constexpr std::string_view PoolFlowBuffC = Buff44;
inline constexpr std::string_view PoolFlowBuffD = Buff49;
inline constexpr std::string_view PriorityDebuffA = Debuff80;
inline constexpr std::string_view PriorityDebuffB = Debuff83;
inline constexpr std::string_view PriorityDebuffC = Debuff85;
inline constexpr std::string_view RegenBuffA = Buff53;
inline constexpr std::string_view RegenBuffB = Buff56;
inline constexpr std::string_view RegenBuffC = Buff57;
inline constexpr std::string_view RegenBuffD = Buff58;
inline constexpr std::string_view RegenBuffLarge = Buff62;
inline constexpr std::string_view RegenBuffSmall = Buff65;
inline constexpr std::string_view RestrictingDebuff = Debuff38;
inline constexpr std::string_view ReviveStatus = Third06;
inline constexpr std::string_view StanceBuff = Buff08;
inline constexpr std::string_view WitherDebuff = Debuff62;

// ---- effect kinds and effect definition keys
inline constexpr std::string_view AccuracyTrait = "AccuracyTrait";
// Read by the damage formulas: attack flat and percent bonuses, an ally's shield.
inline constexpr std::string_view AllyShieldEffect = "AllyShieldEffect";
inline constexpr std::string_view AttackFlatEffect = "AttackFlatEffect";
inline constexpr std::string_view AttackPercentEffect = "AttackPercentEffect";
inline constexpr std::string_view CleanseHealPercent = "CleanseHealPercent";
inline constexpr std::string_view ComboA = "ComboA";
inline constexpr std::string_view ComboB = "ComboB";
inline constexpr std::string_view ComboC = "ComboC";
inline constexpr std::string_view ComboD = "ComboD";
inline constexpr std::string_view ComboE = "ComboE";
inline constexpr std::string_view ComboF = "ComboF";
inline constexpr std::string_view ComboG = "ComboG";
inline constexpr std::string_view ComboH = "ComboH";
inline constexpr std::string_view ComboJ = "ComboJ";
inline constexpr std::string_view ComboM = "ComboM";
inline constexpr std::string_view ComboN = "ComboN";
inline constexpr std::string_view ComboO = "ComboO";
inline constexpr std::string_view ComboP = "ComboP";
inline constexpr std::string_view CooldownDelayAll = "CooldownDelayAll";
inline constexpr std::string_view CostHealTrait = "CostHealTrait";
inline constexpr std::string_view CounterCritTrait = "CounterCritTrait";
inline constexpr std::string_view CounterTraitB = "CounterTraitB";
inline constexpr std::string_view CounterTraitC = "CounterTraitC";
inline constexpr std::string_view CounterTraitD = "CounterTraitD";
inline constexpr std::string_view CounterTraitF = "CounterTraitF";
inline constexpr std::string_view CounterTraitG = "CounterTraitG";
inline constexpr std::string_view CritChanceEffect = "CritChanceEffect";
inline constexpr std::string_view CritDamageTrait = "CritDamageTrait";
inline constexpr std::string_view CurrentHpStrikeTrait = "CurrentHpStrikeTrait";
inline constexpr std::string_view DamageBonusTraitA = "DamageBonusTraitA";
inline constexpr std::string_view DamageBonusTraitB = "DamageBonusTraitB";
inline constexpr std::string_view Detonation = "Detonation";
inline constexpr std::string_view Dispel = "Dispel";
inline constexpr std::string_view DispelCleanse = "DispelCleanse";
inline constexpr std::string_view DispelComboA = "DispelComboA";
inline constexpr std::string_view DispelComboB = "DispelComboB";
inline constexpr std::string_view DispelComboC = "DispelComboC";
inline constexpr std::string_view DispelComboD = "DispelComboD";
inline constexpr std::string_view DispelComboE = "DispelComboE";
inline constexpr std::string_view DualDrainEffect = "DualDrainEffect";
inline constexpr std::string_view EffectRecoveryTrait = "EffectRecoveryTrait";
inline constexpr std::string_view EnergyBurn = "EnergyBurn";
inline constexpr std::string_view EnergyBurnCombo = "EnergyBurnCombo";
inline constexpr std::string_view EnergyDrain = "EnergyDrain";
inline constexpr std::string_view EnergyDrainByParams = "EnergyDrainByParams";
inline constexpr std::string_view EnergyDrainFlat = "EnergyDrainFlat";
inline constexpr std::string_view EnergyDrainPercent = Debuff15;
inline constexpr std::string_view EnergyFlatEffect = "EnergyFlatEffect";
inline constexpr std::string_view EnergyPercentEffectA = "EnergyPercentEffectA";
inline constexpr std::string_view EnergyPercentEffectB = "EnergyPercentEffectB";
inline constexpr std::string_view EnergyRestoreTrait = "EnergyRestoreTrait";
inline constexpr std::string_view EnergyStrikeFlatTrait = "EnergyStrikeFlatTrait";
inline constexpr std::string_view EnergyStrikeTrait = "EnergyStrikeTrait";
inline constexpr std::string_view EvadeGuardTrait = "EvadeGuardTrait";
inline constexpr std::string_view EvasionEffectA = "EvasionEffectA";
inline constexpr std::string_view EvasionEffectB = "EvasionEffectB";
inline constexpr std::string_view FlatMode = "flat";
inline constexpr std::string_view FollowUpTrait = "FollowUpTrait";
inline constexpr std::string_view GroupEffectA = Debuff14;
inline constexpr std::string_view GroupEffectB = Buff82;
inline constexpr std::string_view GroupEffectC = Buff66;
inline constexpr std::string_view GroupEffectD = Buff84;
inline constexpr std::string_view GroupEffectE = "GroupEffectE";
inline constexpr std::string_view GuardReductionTrait = "GuardReductionTrait";
inline constexpr std::string_view GuardStanceTrait = "GuardStanceTrait";
inline constexpr std::string_view HealBlockTrait = "HealBlockTrait";
inline constexpr std::string_view HealBonusTraitA = "HealBonusTraitA";
inline constexpr std::string_view HealBonusTraitB = "HealBonusTraitB";
inline constexpr std::string_view HealEffect = "HealEffect";
inline constexpr std::string_view HitEnergyTrait = "HitEnergyTrait";
inline constexpr std::string_view HitGuardTrait = "HitGuardTrait";
inline constexpr std::string_view HitHpTrait = "HitHpTrait";
inline constexpr std::string_view HpDrain = "HpDrain";
inline constexpr std::string_view HpDrainEffect = "HpDrainEffect";
inline constexpr std::string_view HpFlatEffectA = "HpFlatEffectA";
inline constexpr std::string_view HpFlatEffectB = "HpFlatEffectB";
inline constexpr std::string_view HpPercentEffectA = "HpPercentEffectA";
inline constexpr std::string_view LifeLeech = "LifeLeech";
inline constexpr std::string_view LockGroup7 = "LockGroup7";
inline constexpr std::string_view LowHpReductionTrait = "LowHpReductionTrait";
inline constexpr std::string_view MaxHpStrike = "MaxHpStrike";
inline constexpr std::string_view MaxHpStrikeAttackUp = "MaxHpStrikeAttackUp";
inline constexpr std::string_view MaxHpStrikeB = "MaxHpStrikeB";
inline constexpr std::string_view MaxHpStrikeTrait = "MaxHpStrikeTrait";
inline constexpr std::string_view MaxHpStrikeTraitB = "MaxHpStrikeTraitB";
inline constexpr std::string_view PassiveExcludedKeyA = "PassiveExcludedKeyA";
inline constexpr std::string_view PassiveExcludedKeyB = "PassiveExcludedKeyB";
inline constexpr std::string_view PercentMode = "percent";
inline constexpr std::string_view PoolDrainEffectA = "PoolDrainEffectA";
inline constexpr std::string_view PurgeEnergyDrain = "PurgeEnergyDrain";
inline constexpr std::string_view PurifyHealPercent = "PurifyHealPercent";
inline constexpr std::string_view PurifyNegationHeal = "PurifyNegationHeal";
inline constexpr std::string_view PurifyReflectHeal = "PurifyReflectHeal";
inline constexpr std::string_view QuadBuff = "QuadBuff";
inline constexpr std::string_view ReceiveEnergyTrait = "ReceiveEnergyTrait";
inline constexpr std::string_view ReceiveHpTrait = "ReceiveHpTrait";
inline constexpr std::string_view ReductionPercentTraitA = "ReductionPercentTraitA";
inline constexpr std::string_view ReductionPercentTraitB = "ReductionPercentTraitB";
inline constexpr std::string_view RegenBonusTrait = "RegenBonusTrait";
inline constexpr std::string_view RegenHpTrait = "RegenHpTrait";
inline constexpr std::string_view SacrificeEffect = "SacrificeEffect";
inline constexpr std::string_view ScorchTrait = "ScorchTrait";
inline constexpr std::string_view SelfAttackCombo = "SelfAttackCombo";
inline constexpr std::string_view SpeedFlatEffect = "SpeedFlatEffect";
inline constexpr std::string_view StatusBundleA = "StatusBundleA";
inline constexpr std::string_view StatusBundleB = "StatusBundleB";
inline constexpr std::string_view StatusBundleC = "StatusBundleC";
inline constexpr std::string_view StatusBundleD = "StatusBundleD";
inline constexpr std::string_view StrikeComboA = "StrikeComboA";
inline constexpr std::string_view StrikeComboB = "StrikeComboB";
inline constexpr std::string_view SuppressTrait = "SuppressTrait";
inline constexpr std::string_view SureHitEffect = "SureHitEffect";
inline constexpr std::string_view TransfuseEffect = Buff14;
inline constexpr std::string_view TriggerEffectA = "TriggerEffectA";
inline constexpr std::string_view TriggerRecover = "TriggerRecover";

// ---- trait keys
inline constexpr std::string_view AbsorbHealTrait = "AbsorbHealTrait";
inline constexpr std::string_view AuraHealTrait = "AuraHealTrait";
inline constexpr std::string_view ChargeTrait = "ChargeTrait";
inline constexpr std::string_view CritHealTrait = "CritHealTrait";
inline constexpr std::string_view DamageReductionTrait = "DamageReductionTrait";
inline constexpr std::string_view DrainStrikeTrait = "DrainStrikeTrait";
inline constexpr std::string_view EnduranceTrait = "EnduranceTrait";
inline constexpr std::string_view ExecuteTrait = "ExecuteTrait";
inline constexpr std::string_view HealBlockWard = "HealBlockWard";
inline constexpr std::string_view InstantKillTrait = "InstantKillTrait";
inline constexpr std::string_view LastBreathTrait = "LastBreathTrait";
inline constexpr std::string_view LifeStealTrait = "LifeStealTrait";
inline constexpr std::string_view LowHpLifeStealTrait = "LowHpLifeStealTrait";
inline constexpr std::string_view LowHpNullifyTrait = "LowHpNullifyTrait";
inline constexpr std::string_view ManaGuardTrait = "ManaGuardTrait";
inline constexpr std::string_view NullifyTrait = "NullifyTrait";
inline constexpr std::string_view PeriodicTrait = "PeriodicTrait";
inline constexpr std::string_view PoolOnActionTrait = "PoolOnActionTrait";
inline constexpr std::string_view PoolOnHitTrait = "PoolOnHitTrait";
inline constexpr std::string_view PoolSealTrait = "PoolSealTrait";
inline constexpr std::string_view RecoveryHealTrait = "RecoveryHealTrait";
inline constexpr std::string_view ReflectChanceTrait = "ReflectChanceTrait";
inline constexpr std::string_view RegenHpFlat = "RegenHpFlat";
inline constexpr std::string_view RegenHpFlatLow = "RegenHpFlatLow";
inline constexpr std::string_view RegenHpPercent = "RegenHpPercent";
inline constexpr std::string_view RegenPoolFlat = "RegenPoolFlat";
inline constexpr std::string_view RegenPoolFlatLow = "RegenPoolFlatLow";
inline constexpr std::string_view RegenPoolPercent = "RegenPoolPercent";
inline constexpr std::string_view RegenPoolPercentLowHp = "RegenPoolPercentLowHp";
inline constexpr std::string_view RegenPoolPercentLowPool = "RegenPoolPercentLowPool";
inline constexpr std::string_view RetaliationHealTrait = "RetaliationHealTrait";
inline constexpr std::string_view SelfBuffTrait = Buff13;
inline constexpr std::string_view SkillGuardTraitA = "SkillGuardTraitA";
inline constexpr std::string_view SkillGuardTraitB = "SkillGuardTraitB";
inline constexpr std::string_view StrikeCurseTrait = "StrikeCurseTrait";
inline constexpr std::string_view StrikeSetterTrait = "StrikeSetterTrait";
inline constexpr std::string_view StripResponseTrait = "StripResponseTrait";
inline constexpr std::string_view StripTrait = "StripTrait";
inline constexpr std::string_view TransfuseTrait = "TransfuseTrait";
inline constexpr std::string_view TurnStartChanceTrait = "TurnStartChanceTrait";

// ---- action, skill and target keys
inline constexpr std::string_view AltUnitKind = "AltUnitKind";
inline constexpr std::string_view AttackActionKind = "AttackActionKind";
inline constexpr std::string_view AttackCommand = "AttackCommand";
inline constexpr std::string_view BasicSkillId = "BasicSkillId";
inline constexpr std::string_view CounterSkillKey = "CounterSkillKey";
inline constexpr std::string_view EnemyActionKind = "EnemyActionKind";
inline constexpr std::string_view EscapeKind = "EscapeKind";
inline constexpr std::string_view GroupHealSkillId = "GroupHealSkillId";
// The skill id a target marked by PriorityDebuffB takes fourfold damage from.
inline constexpr std::string_view MarkedActionId = "MarkedActionId";
inline constexpr std::string_view CleanseSkillId = "CleanseSkillId";
inline constexpr std::string_view IntroSkillId = "IntroSkillId";
inline constexpr std::string_view UnannouncedSkillId = "UnannouncedSkillId";
inline constexpr std::string_view FixedDamageSkillId = "FixedDamageSkillId";
inline constexpr std::string_view GuardActionKind = "GuardActionKind";
inline constexpr std::string_view ItemEnergyFlat = "ItemEnergyFlat";
inline constexpr std::string_view ItemEnergyPercent = "ItemEnergyPercent";
inline constexpr std::string_view ItemFullPercent = "ItemFullPercent";
inline constexpr std::string_view ItemHealFlat = "ItemHealFlat";
inline constexpr std::string_view ItemHealPercent = "ItemHealPercent";
inline constexpr std::string_view ItemKind = "ItemKind";
inline constexpr std::string_view MainUnitKind = "MainUnitKind";
inline constexpr std::string_view PresentationKeyA = "PresentationKeyA";
inline constexpr std::string_view PresentationKeyB = "PresentationKeyB";
inline constexpr std::string_view PresentationKeyC = "PresentationKeyC";
inline constexpr std::string_view PresentationKeyD = "PresentationKeyD";
inline constexpr std::string_view PresentationKeyE = "PresentationKeyE";
inline constexpr std::string_view ReviveAssetKeyText = "ReviveAssetKeyText";
inline constexpr std::string_view SkillKindB = "SkillKindB";
inline constexpr std::string_view SkillKindC = "SkillKindC";
inline constexpr std::string_view SkillKindDefault = "SkillKindDefault";
inline constexpr std::string_view SkillKindOther = "SkillKindOther";
inline constexpr std::string_view SkillKindSingle = "SkillKindSingle";
inline constexpr std::string_view SkillTypeA = "SkillTypeA";
inline constexpr std::string_view SkillTypeB = "SkillTypeB";
inline constexpr std::string_view SkillTypeC = "SkillTypeC";
inline constexpr std::string_view SkillTypeD = "SkillTypeD";
inline constexpr std::string_view SkillTypeE = "SkillTypeE";
inline constexpr std::string_view SkillTypeF = "SkillTypeF";
inline constexpr std::string_view SkillTypeG = "SkillTypeG";
inline constexpr std::string_view StandardKind = "StandardKind";
inline constexpr std::string_view SummonKind = "SummonKind";
inline constexpr std::string_view TargetAllEnemies = "TargetAllEnemies";
inline constexpr std::string_view TargetAllEnemiesAlias = "TargetAllEnemiesAlias";
inline constexpr std::string_view TargetKindAlt = "TargetKindAlt";
inline constexpr std::string_view TargetKindDefault = "relic";
inline constexpr std::string_view TargetOwner = "TargetOwner";
inline constexpr std::string_view TargetSelf = "TargetSelf";
inline constexpr std::string_view OriginC = "OriginC";
inline constexpr std::string_view OriginD = "OriginD";

// ---- item, profile and content keys
// The item categories are also the kind labels of the definition classes (Tarv.Data
// DataTexts.h names them from here) and the content's category texts, so they are content
// texts rather than their own names; AttackActionKind and TargetKindDefault above are also
// item category A and the unlock category.
inline constexpr std::string_view AppearancePrepareLabel = "AppearancePrepareLabel";
inline constexpr std::string_view ConsumableIdPrefix = "ConsumableIdPrefix";
inline constexpr std::string_view ContentKeySeparator = "/";
inline constexpr std::string_view DefaultOwnedId = "res_default";
inline constexpr std::string_view FamilyBaseVisual = "FamilyBaseVisual";
inline constexpr std::string_view FamilyBodyPart = "FamilyBodyPart";
inline constexpr std::string_view FamilyPosedPart = "FamilyPosedPart";
inline constexpr std::string_view FamilyTwoSidedPart = "FamilyTwoSidedPart";
inline constexpr std::string_view IncludedIdA01 = "IncludedIdA01";
inline constexpr std::string_view IncludedIdA02 = "IncludedIdA02";
inline constexpr std::string_view IncludedIdA03 = "IncludedIdA03";
inline constexpr std::string_view IncludedIdA04 = "IncludedIdA04";
inline constexpr std::string_view IncludedIdA05 = "IncludedIdA05";
inline constexpr std::string_view IncludedIdA06 = "IncludedIdA06";
inline constexpr std::string_view IncludedIdA07 = "IncludedIdA07";
inline constexpr std::string_view IncludedIdA08 = "IncludedIdA08";
inline constexpr std::string_view IncludedIdA09 = "IncludedIdA09";
inline constexpr std::string_view IncludedIdA10 = "IncludedIdA10";
inline constexpr std::string_view IncludedIdA11 = "IncludedIdA11";
inline constexpr std::string_view IncludedIdA12 = "IncludedIdA12";
inline constexpr std::string_view IncludedIdA13 = "IncludedIdA13";
inline constexpr std::string_view IncludedIdA14 = "IncludedIdA14";
inline constexpr std::string_view IncludedIdA15 = "IncludedIdA15";
inline constexpr std::string_view IncludedIdA16 = "IncludedIdA16";
inline constexpr std::string_view IncludedIdB01 = "IncludedIdB01";
inline constexpr std::string_view IncludedIdB02 = "IncludedIdB02";
inline constexpr std::string_view IncludedIdB03 = "IncludedIdB03";
inline constexpr std::string_view IncludedIdB04 = "IncludedIdB04";
inline constexpr std::string_view IncludedIdB05 = "IncludedIdB05";
inline constexpr std::string_view IncludedIdB06 = "IncludedIdB06";
inline constexpr std::string_view IncludedIdB07 = "IncludedIdB07";
inline constexpr std::string_view IncludedIdB08 = "IncludedIdB08";
inline constexpr std::string_view IncludedIdB09 = "IncludedIdB09";
inline constexpr std::string_view IncludedIdB10 = "IncludedIdB10";
inline constexpr std::string_view IncludedIdB11 = "IncludedIdB11";
inline constexpr std::string_view IncludedIdB12 = "IncludedIdB12";
inline constexpr std::string_view IncludedIdB13 = "IncludedIdB13";
inline constexpr std::string_view IncludedIdB14 = "IncludedIdB14";
inline constexpr std::string_view IncludedIdB15 = "IncludedIdB15";
inline constexpr std::string_view IncludedIdB16 = "IncludedIdB16";
inline constexpr std::string_view ItemCategoryB = "costume";
inline constexpr std::string_view ItemCategoryBAlt = "costumes";
inline constexpr std::string_view ItemCategoryC = "pet";
inline constexpr std::string_view ItemCategoryD = "mount";
inline constexpr std::string_view ItemCategoryE = "gear";
inline constexpr std::string_view OwnedIdCategory = "preset";
inline constexpr std::string_view OwnedIdPrefix = "res_";
inline constexpr std::string_view SkillIdPrefix = "SkillIdPrefix";
inline constexpr std::string_view StackableCategory = "item";
inline constexpr std::string_view StackGroupA1 = "StackGroupA1";
inline constexpr std::string_view StackGroupA2 = "StackGroupA2";
inline constexpr std::string_view StackGroupA3 = "StackGroupA3";
inline constexpr std::string_view StackGroupA4 = "StackGroupA4";
inline constexpr std::string_view StackGroupA5 = "StackGroupA5";
inline constexpr std::string_view StackGroupB1 = "StackGroupB1";
inline constexpr std::string_view StackGroupB2 = "StackGroupB2";
inline constexpr std::string_view StackGroupB3 = "StackGroupB3";
inline constexpr std::string_view SummonContentPrefix = "SummonContentPrefix";
inline constexpr std::string_view SummonIdPrefix = "SummonIdPrefix";
inline constexpr std::string_view VariantB = "VariantB";
inline constexpr std::string_view VariantKeySeparator = "_";

// ---- presentation keys
inline constexpr std::string_view AltIdleState = "AltIdleState";
inline constexpr std::string_view AnimStateA = "AnimStateA";
inline constexpr std::string_view AnimStateB = "AnimStateB";
inline constexpr std::string_view AnimStateC = "AnimStateC";
inline constexpr std::string_view AnimStateD = "AnimStateD";
inline constexpr std::string_view AnimStateE = "AnimStateE";
inline constexpr std::string_view AnimStateF = "AnimStateF";
inline constexpr std::string_view AnimStateG = "AnimStateG";
inline constexpr std::string_view BodyVariantAChild = "BodyVariantAChild";
inline constexpr std::string_view BodyVariantBChild = "BodyVariantBChild";
inline constexpr std::string_view ButtonPathA = "ButtonPathA";
inline constexpr std::string_view ButtonPathB = "ButtonPathB";
inline constexpr std::string_view CloneSuffix = "(Clone)";
inline constexpr std::string_view DefaultChildPath = "DefaultChildPath";
inline constexpr std::string_view DefeatState = "DefeatState";
inline constexpr std::string_view EffectAnchorName = "EffectAnchorName";
inline constexpr std::string_view EnemyNumberStyle = "EnemyNumberStyle";
inline constexpr std::string_view FacingTextA = "FacingTextA";
inline constexpr std::string_view FacingTextB = "FacingTextB";
inline constexpr std::string_view FlipSideKey = "FlipSideKey";
inline constexpr std::string_view HighlightSettingsPath = "HighlightSettingsPath";
inline constexpr std::string_view HurtState = "HurtState";
inline constexpr std::string_view IdleState = "IdleState";
inline constexpr std::string_view PartNameSeparator = "_";
inline constexpr std::string_view PartyFocusAnchor = "PartyFocusAnchor";
inline constexpr std::string_view PlaceholderChildName = "PlaceholderChildName";
inline constexpr std::string_view PreviewRootName = "PreviewRootName";
inline constexpr std::string_view SideKeyA = "SideKeyA";
inline constexpr std::string_view SideKeyB = "SideKeyB";
inline constexpr std::string_view StyleDefault = "StyleDefault";
inline constexpr std::string_view StylePositive = "StylePositive";
inline constexpr std::string_view SwapRendererRootName = "SwapRendererRootName";
inline constexpr std::string_view TwoTonePrimaryChild = "TwoTonePrimaryChild";
inline constexpr std::string_view TwoToneSecondaryChild = "TwoToneSecondaryChild";
inline constexpr std::string_view WaitState = "WaitState";

// ---- display, report and log texts (what a unit's popups show is written for the player; the
// report, log and lookup texts keep their own names)
inline constexpr std::string_view AmountSuffix = "AmountSuffix";
inline constexpr std::string_view BacklashPrefix = "Backlash ";
inline constexpr std::string_view ChargeProgressFormat = "Charge {0}/{1}";
inline constexpr std::string_view CleansedPopupText = "Cleansed";
inline constexpr std::string_view CleanseHealText = "Purified";
inline constexpr std::string_view CodeListSeparator = ",";
inline constexpr std::string_view CommandTimeoutEvent = "CommandTimeoutEvent";
inline constexpr std::string_view CooldownDelayText = "Cooldowns delayed";
inline constexpr std::string_view CounterDamagePrefix = "Counter ";
inline constexpr std::string_view CritHealPrefix = "CritHealPrefix";
inline constexpr std::string_view CutInNoAnimatorLead = "CutInNoAnimatorLead";
inline constexpr std::string_view CutInNoAnimatorTail = "CutInNoAnimatorTail";
inline constexpr std::string_view CutInNotFinished = "CutInNotFinished";
inline constexpr std::string_view CutInSoundMethodName = "CutInSoundMethodName";
inline constexpr std::string_view DotReportEvent = "DotReportEvent";
inline constexpr std::string_view DrainGainMark = "+";
inline constexpr std::string_view DrainLossMark = "-";
inline constexpr std::string_view EmpoweredPopupText = "Empowered!";
inline constexpr std::string_view EmptyText = "";
inline constexpr std::string_view EnduredText = "Endured";
inline constexpr std::string_view EnergyDrainText = "EnergyDrainText";
inline constexpr std::string_view EnergyGainPrefix = "+";
inline constexpr std::string_view EnergyGainSuffix = " energy";
inline constexpr std::string_view EnergyLossText = "Energy -";
inline constexpr std::string_view EntryTimeFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view HealLineFormat = "Healed {0} ({1} turns left)";
inline constexpr std::string_view HighlightSettingsMissingError = "HighlightSettingsMissingError";
inline constexpr std::string_view HpDrainText = "HpDrainText";
inline constexpr std::string_view HpGainPrefix = "+";
inline constexpr std::string_view HpGainSuffix = " HP";
inline constexpr std::string_view HpLossText = "-";
inline constexpr std::string_view ImmuneSuffix = " immune";
inline constexpr std::string_view InvalidSwapReferenceMessage = "InvalidSwapReferenceMessage";
inline constexpr std::string_view InvalidSwapSetMessage = "InvalidSwapSetMessage";
inline constexpr std::string_view LayerGroupNameFormat = "LayerGroup{0}";
inline constexpr std::string_view LevelLabelPrefix = "LevelLabelPrefix";
inline constexpr std::string_view LevelLabelSeparator = " / ";
inline constexpr std::string_view LifeStealBuffPrefix = "LifeStealBuffPrefix";
inline constexpr std::string_view LifeStealPrefix = "LifeStealPrefix";
inline constexpr std::string_view LoadoutLabelDefaultB = "LoadoutLabelDefaultB";
inline constexpr std::string_view LoadoutLabelDefaultC = "LoadoutLabelDefaultC";
inline constexpr std::string_view LoseReportEvent = "LoseReportEvent";
inline constexpr std::string_view LoseResult = "LoseResult";
inline constexpr std::string_view LossSuffixText = " lost";
inline constexpr std::string_view MissingAssetMessage = "MissingAssetMessage";
inline constexpr std::string_view NegatedHitText = "Blocked";
inline constexpr std::string_view NegationLineFormatA = "Negation: {0} turns";
inline constexpr std::string_view NegationLineFormatB = "Negation guard: {0} turns";
inline constexpr std::string_view NegationLineFormatC = "Negation ward: {0} turns";
inline constexpr std::string_view NegationText = "Nullified";
inline constexpr std::string_view NoneMarker = "NoneMarker";
inline constexpr std::string_view NoStageFocusLead = "NoStageFocusLead";
inline constexpr std::string_view NoStageFocusTail = "NoStageFocusTail";
inline constexpr std::string_view NumberFormat = "0.##";
inline constexpr std::string_view PlaceholderAmount = "{amount}";
inline constexpr std::string_view PlaceholderChanceFormat = "{{chance{0}}}";
inline constexpr std::string_view PlaceholderLevel = "{level}";
inline constexpr std::string_view PlaceholderTriggerFormat = "{{trigger{0}}}";
inline constexpr std::string_view PlaceholderTurnsFormat = "{{turns{0}}}";
inline constexpr std::string_view PlaceholderValueFormat = "{{value{0}}}";
inline constexpr std::string_view PopupFieldSeparator = "|";
inline constexpr std::string_view PreviewMissingParts = "PreviewMissingParts";
inline constexpr std::string_view PreviewMissingSetup = "PreviewMissingSetup";
inline constexpr std::string_view ProxyHostDuplicate = "ProxyHostDuplicate";
inline constexpr std::string_view QuadBuffText = "Power up";
inline constexpr std::string_view SamplerLabelAll = "SamplerLabelAll";
inline constexpr std::string_view SamplerLabelOff = "SamplerLabelOff";
inline constexpr std::string_view SamplerLabelOne = "SamplerLabelOne";
inline constexpr std::string_view SamplerLabelPrefix = "SamplerLabelPrefix";
inline constexpr std::string_view ShieldGainedText = "Shielded";
inline constexpr std::string_view SiphonHealPrefix = "SiphonHealPrefix";
inline constexpr std::string_view SkillAnimationPrefix = "SkillAnimationPrefix";
inline constexpr std::string_view SkillNumberFormat = "00";
inline constexpr std::string_view SpikeGuardText = "Thorns ";
inline constexpr std::string_view SurgeLogLine = "SurgeLogLine";
inline constexpr std::string_view SwapIndexOutOfRangeMessage = "SwapIndexOutOfRangeMessage";
inline constexpr std::string_view SwapIndexParamName = "SwapIndexParamName";
inline constexpr std::string_view SwapReferenceParamName = "SwapReferenceParamName";
inline constexpr std::string_view SwapRootMissingMessage = "SwapRootMissingMessage";
inline constexpr std::string_view SwapSetMismatchText1 = "SwapSetMismatchText1";
inline constexpr std::string_view SwapSetMismatchText2 = "SwapSetMismatchText2";
inline constexpr std::string_view SwapSetMismatchText3 = "SwapSetMismatchText3";
inline constexpr std::string_view SwapSetMismatchText4 = "SwapSetMismatchText4";
inline constexpr std::string_view UnsupportedStatKindLog = "UnsupportedStatKindLog";
// Shown beside an entry on the entry select and read from the profile: which body the entry uses.
inline constexpr std::string_view VariantLabelA = "Body type A";
inline constexpr std::string_view VariantLabelB = "Body type B";
inline constexpr std::string_view WarnAlternativeLead = "WarnAlternativeLead";
inline constexpr std::string_view WarnAlternativeMiddle = "WarnAlternativeMiddle";
inline constexpr std::string_view WarnAlternativeTail = "WarnAlternativeTail";
inline constexpr std::string_view WarnLevelRowFormat = "Skill {0}: level {1} has no row of its own; {2} rows, the last one is used";
inline constexpr std::string_view WarnMissingEffectDefinition = "WarnMissingEffectDefinition";
inline constexpr std::string_view WarnMissingItemDefinition = "WarnMissingItemDefinition";
inline constexpr std::string_view WarnMissingItemId = "WarnMissingItemId";
inline constexpr std::string_view WarnMissingStatePrefix = "WarnMissingStatePrefix";
inline constexpr std::string_view WarnMissingStateSuffix = "WarnMissingStateSuffix";
inline constexpr std::string_view WinResult = "WinResult";

// One status key by role and the catalogue kind it names.
struct StatusKeyLabel {
  std::string_view Name;
  std::string_view Label;
  StatusTableKind Table;
  std::string_view Key;
};

// Every status key by role, in the order of the groups above.
inline constexpr std::array<StatusKeyLabel, 161> kStatusKeyLabels{{
    {"AccuracyBuffA", "Buff02", StatusTableKind::Buff, AccuracyBuffA},
    {"AccuracyUp", "Buff03", StatusTableKind::Buff, AccuracyUp},
    {"ActorBuff", "Buff72", StatusTableKind::Buff, ActorBuff},
    {"AttackUp", "Buff05", StatusTableKind::Buff, AttackUp},
    {"AttackUpA", "Buff11", StatusTableKind::Buff, AttackUpA},
    {"AttackUpB", "Buff15", StatusTableKind::Buff, AttackUpB},
    {"BackfireBuffC", "Buff16", StatusTableKind::Buff, BackfireBuffC},
    {"BlindByParams", "Buff17", StatusTableKind::Buff, BlindByParams},
    {"BoonA", "Buff23", StatusTableKind::Buff, BoonA},
    {"BoonB", "Buff24", StatusTableKind::Buff, BoonB},
    {"BoonC", "Buff25", StatusTableKind::Buff, BoonC},
    {"BoonD", "Buff27", StatusTableKind::Buff, BoonD},
    {"ChainEnabler", "Buff30", StatusTableKind::Buff, ChainEnabler},
    {"ChargedBuff", "Buff32", StatusTableKind::Buff, ChargedBuff},
    {"CleansingFocus", "Buff33", StatusTableKind::Buff, CleansingFocus},
    {"CleansingGuard", "Buff35", StatusTableKind::Buff, CleansingGuard},
    {"CleansingHealBoostA", "Buff36", StatusTableKind::Buff, CleansingHealBoostA},
    {"CleansingHealBoostB", "Buff39", StatusTableKind::Buff, CleansingHealBoostB},
    {"CleansingImmunity", "Buff40", StatusTableKind::Buff, CleansingImmunity},
    {"CleansingStance", "Buff41", StatusTableKind::Buff, CleansingStance},
    {"CooldownCut", "Buff45", StatusTableKind::Buff, CooldownCut},
    {"CritBuffB", "Buff46", StatusTableKind::Buff, CritBuffB},
    {"CritUp", "Buff47", StatusTableKind::Buff, CritUp},
    {"CritUpB", "Buff48", StatusTableKind::Buff, CritUpB},
    {"CurseReturnBuff", "Buff50", StatusTableKind::Buff, CurseReturnBuff},
    {"DamageHealBuff", "Buff51", StatusTableKind::Buff, DamageHealBuff},
    {"DamageReduction", "Buff52", StatusTableKind::Buff, DamageReduction},
    {"DamageReductionBuff", "Buff59", StatusTableKind::Buff, DamageReductionBuff},
    {"DebuffWard", "Buff28", StatusTableKind::Buff, DebuffWard},
    {"EnduredBuff", "Buff60", StatusTableKind::Buff, EnduredBuff},
    {"EnergyRegenBuff", "Buff61", StatusTableKind::Buff, EnergyRegenBuff},
    {"EnergyToHpBuff", "Buff63", StatusTableKind::Buff, EnergyToHpBuff},
    {"EvasionBuffB", "Buff64", StatusTableKind::Buff, EvasionBuffB},
    {"EvasionUp", "Buff67", StatusTableKind::Buff, EvasionUp},
    {"Frenzy", "Buff31", StatusTableKind::Buff, Frenzy},
    {"GuardHalfBuff", "Buff68", StatusTableKind::Buff, GuardHalfBuff},
    {"GuardStanceBuff", "Buff69", StatusTableKind::Buff, GuardStanceBuff},
    {"LifeStealBuffA", "Buff70", StatusTableKind::Buff, LifeStealBuffA},
    {"LifeStealBuffB", "Buff75", StatusTableKind::Buff, LifeStealBuffB},
    {"NegateChanceBuffB", "Buff77", StatusTableKind::Buff, NegateChanceBuffB},
    {"NegationChance", "Buff80", StatusTableKind::Buff, NegationChance},
    {"NegationFullA", "Buff85", StatusTableKind::Buff, NegationFullA},
    {"NegationFullB", "Buff87", StatusTableKind::Buff, NegationFullB},
    {"NegationFullC", "Buff01", StatusTableKind::Buff, NegationFullC},
    {"OnStruckTrigger", "Buff86", StatusTableKind::Buff, OnStruckTrigger},
    {"PrecisionBuff", "Buff04", StatusTableKind::Buff, PrecisionBuff},
    {"PurgeStance", "Buff06", StatusTableKind::Buff, PurgeStance},
    {"RageBuff", "Buff07", StatusTableKind::Buff, RageBuff},
    {"RallyBuff", "Buff78", StatusTableKind::Buff, RallyBuff},
    {"RecoveryBuff", "Buff09", StatusTableKind::Buff, RecoveryBuff},
    {"ReflectChanceBuff", "Buff10", StatusTableKind::Buff, ReflectChanceBuff},
    {"ReflectFull", "Buff12", StatusTableKind::Buff, ReflectFull},
    {"RenewalBuff", "Buff83", StatusTableKind::Buff, RenewalBuff},
    {"RetaliationB", "Buff81", StatusTableKind::Buff, RetaliationB},
    {"RetaliationC", "Buff79", StatusTableKind::Buff, RetaliationC},
    {"RetaliationStance", "Buff18", StatusTableKind::Buff, RetaliationStance},
    {"ShieldBuff", "Buff54", StatusTableKind::Buff, ShieldBuff},
    {"SpikeGuard", "Buff19", StatusTableKind::Buff, SpikeGuard},
    {"SurgeBuff", "Buff20", StatusTableKind::Buff, SurgeBuff},
    {"ThornBuff", "Buff21", StatusTableKind::Buff, ThornBuff},
    {"ValueTurnsBuff", "Buff22", StatusTableKind::Buff, ValueTurnsBuff},
    {"ValueTurnsSource", "Buff34", StatusTableKind::Buff, ValueTurnsSource},
    {"AccuracyDown", "Debuff08", StatusTableKind::Debuff, AccuracyDown},
    {"AccuracyDownDebuffB", "Debuff13", StatusTableKind::Debuff, AccuracyDownDebuffB},
    {"AccuracyKey", "Debuff66", StatusTableKind::Debuff, AccuracyKey},
    {"AfflictionA", "Debuff16", StatusTableKind::Debuff, AfflictionA},
    {"AfflictionB", "Debuff17", StatusTableKind::Debuff, AfflictionB},
    {"AfflictionC", "Debuff18", StatusTableKind::Debuff, AfflictionC},
    {"AfflictionE", "Debuff19", StatusTableKind::Debuff, AfflictionE},
    {"AfflictionF", "Debuff20", StatusTableKind::Debuff, AfflictionF},
    {"AfflictionG", "Debuff21", StatusTableKind::Debuff, AfflictionG},
    {"BaneB", "Debuff22", StatusTableKind::Debuff, BaneB},
    {"BaneC", "Debuff23", StatusTableKind::Debuff, BaneC},
    {"BaneD", "Debuff24", StatusTableKind::Debuff, BaneD},
    {"BaneE", "Debuff27", StatusTableKind::Debuff, BaneE},
    {"BaneF", "Debuff28", StatusTableKind::Debuff, BaneF},
    {"Blind", "Debuff37", StatusTableKind::Debuff, Blind},
    {"BuffFailure", "Debuff58", StatusTableKind::Debuff, BuffFailure},
    {"BurnDebuffA", "Debuff40", StatusTableKind::Debuff, BurnDebuffA},
    {"BurnDebuffB", "Debuff41", StatusTableKind::Debuff, BurnDebuffB},
    {"BurnDebuffC", "Debuff43", StatusTableKind::Debuff, BurnDebuffC},
    {"BurnDebuffD", "Debuff44", StatusTableKind::Debuff, BurnDebuffD},
    {"ChainedDebuff", "Debuff45", StatusTableKind::Debuff, ChainedDebuff},
    {"CritDown", "Debuff46", StatusTableKind::Debuff, CritDown},
    {"CritDownDebuffB", "Debuff49", StatusTableKind::Debuff, CritDownDebuffB},
    {"Daze", "Debuff50", StatusTableKind::Debuff, Daze},
    {"DazeDebuff", "Debuff51", StatusTableKind::Debuff, DazeDebuff},
    {"DetonableA", "Debuff52", StatusTableKind::Debuff, DetonableA},
    {"DetonableB", "Debuff53", StatusTableKind::Debuff, DetonableB},
    {"DetonableC", "Debuff54", StatusTableKind::Debuff, DetonableC},
    {"DispelB", "Debuff55", StatusTableKind::Debuff, DispelB},
    {"DispelC", "Debuff56", StatusTableKind::Debuff, DispelC},
    {"DispelD", "Debuff57", StatusTableKind::Debuff, DispelD},
    {"DispelE", "Debuff60", StatusTableKind::Debuff, DispelE},
    {"DispelF", "Debuff61", StatusTableKind::Debuff, DispelF},
    {"DispelG", "Debuff63", StatusTableKind::Debuff, DispelG},
    {"EnergyCut", "Debuff65", StatusTableKind::Debuff, EnergyCut},
    {"EnergyScorch", "Debuff67", StatusTableKind::Debuff, EnergyScorch},
    {"EvasionDownB", "Debuff68", StatusTableKind::Debuff, EvasionDownB},
    {"EvasionDownDebuffC", "Debuff72", StatusTableKind::Debuff, EvasionDownDebuffC},
    {"Expose", "Debuff73", StatusTableKind::Debuff, Expose},
    {"ExposedA", "Debuff74", StatusTableKind::Debuff, ExposedA},
    {"ExposedB", "Debuff76", StatusTableKind::Debuff, ExposedB},
    {"HaltDebuff", "Debuff79", StatusTableKind::Debuff, HaltDebuff},
    {"HealBlock", "Debuff81", StatusTableKind::Debuff, HealBlock},
    {"Hinder", "Debuff84", StatusTableKind::Debuff, Hinder},
    {"HoldDebuffB", "Debuff01", StatusTableKind::Debuff, HoldDebuffB},
    {"HpCut", "Debuff02", StatusTableKind::Debuff, HpCut},
    {"HpScaledDebuff", "Debuff03", StatusTableKind::Debuff, HpScaledDebuff},
    {"ListedDebuff", "Debuff82", StatusTableKind::Debuff, ListedDebuff},
    {"LockGroup3", "Debuff05", StatusTableKind::Debuff, LockGroup3},
    {"LockGroup4", "Debuff06", StatusTableKind::Debuff, LockGroup4},
    {"LockGroup5", "Debuff07", StatusTableKind::Debuff, LockGroup5},
    {"LockGroup6", "Debuff10", StatusTableKind::Debuff, LockGroup6},
    {"OriginMark", "Debuff25", StatusTableKind::Debuff, OriginMark},
    {"PriorityDebuffAAlias", "Debuff29", StatusTableKind::Debuff, PriorityDebuffAAlias},
    {"RecoveryDown", "Debuff30", StatusTableKind::Debuff, RecoveryDown},
    {"SelfDebuff", "Debuff31", StatusTableKind::Debuff, SelfDebuff},
    {"SiphonDebuff", "Debuff32", StatusTableKind::Debuff, SiphonDebuff},
    {"Suppression", "Debuff33", StatusTableKind::Debuff, Suppression},
    {"VulnerabilityA", "Debuff34", StatusTableKind::Debuff, VulnerabilityA},
    {"VulnerabilityB", "Debuff35", StatusTableKind::Debuff, VulnerabilityB},
    {"WardedDebuffA", "Debuff09", StatusTableKind::Debuff, WardedDebuffA},
    {"WardedDebuffB", "Debuff11", StatusTableKind::Debuff, WardedDebuffB},
    {"WardedDebuffC", "Debuff12", StatusTableKind::Debuff, WardedDebuffC},
    {"Weaken", "Debuff36", StatusTableKind::Debuff, Weaken},
    {"DebuffWardThird", "Third03", StatusTableKind::Third, DebuffWardThird},
    {"OnHitTrigger", "Third14", StatusTableKind::Third, OnHitTrigger},
    {"ReflectThird", "Third07", StatusTableKind::Third, ReflectThird},
    {"RetaliationCurseThird", "Third08", StatusTableKind::Third, RetaliationCurseThird},
    {"RetaliationThird", "Third09", StatusTableKind::Third, RetaliationThird},
    {"AfflictionH", "Debuff42", StatusTableKind::Debuff, AfflictionH},
    {"AfflictionI", "Debuff47", StatusTableKind::Debuff, AfflictionI},
    {"AfflictionJ", "Debuff48", StatusTableKind::Debuff, AfflictionJ},
    {"DisablingDebuffA", "Debuff78", StatusTableKind::Debuff, DisablingDebuffA},
    {"DisablingDebuffB", "Debuff26", StatusTableKind::Debuff, DisablingDebuffB},
    {"DrainAffliction", "Debuff39", StatusTableKind::Debuff, DrainAffliction},
    {"FrenzyDebuff", "Debuff59", StatusTableKind::Debuff, FrenzyDebuff},
    {"HasteBuff", "Buff37", StatusTableKind::Buff, HasteBuff},
    {"IncapacitatingDebuffA", "Debuff64", StatusTableKind::Debuff, IncapacitatingDebuffA},
    {"IncapacitatingDebuffB", "Debuff69", StatusTableKind::Debuff, IncapacitatingDebuffB},
    {"IncapacitatingDebuffC", "Debuff75", StatusTableKind::Debuff, IncapacitatingDebuffC},
    {"IncapacitatingDebuffD", "Debuff77", StatusTableKind::Debuff, IncapacitatingDebuffD},
    {"LifeStreamKey", "Buff38", StatusTableKind::Buff, LifeStreamKey},
    {"PoolFlowBuffA", "Buff42", StatusTableKind::Buff, PoolFlowBuffA},
    {"PoolFlowBuffB", "Buff43", StatusTableKind::Buff, PoolFlowBuffB},
    {"PoolFlowBuffC", "Buff44", StatusTableKind::Buff, PoolFlowBuffC},
    {"PoolFlowBuffD", "Buff49", StatusTableKind::Buff, PoolFlowBuffD},
    {"PriorityDebuffA", "Debuff80", StatusTableKind::Debuff, PriorityDebuffA},
    {"PriorityDebuffB", "Debuff83", StatusTableKind::Debuff, PriorityDebuffB},
    {"PriorityDebuffC", "Debuff85", StatusTableKind::Debuff, PriorityDebuffC},
    {"RegenBuffA", "Buff53", StatusTableKind::Buff, RegenBuffA},
    {"RegenBuffB", "Buff56", StatusTableKind::Buff, RegenBuffB},
    {"RegenBuffC", "Buff57", StatusTableKind::Buff, RegenBuffC},
    {"RegenBuffD", "Buff58", StatusTableKind::Buff, RegenBuffD},
    {"RegenBuffLarge", "Buff62", StatusTableKind::Buff, RegenBuffLarge},
    {"RegenBuffSmall", "Buff65", StatusTableKind::Buff, RegenBuffSmall},
    {"RestrictingDebuff", "Debuff38", StatusTableKind::Debuff, RestrictingDebuff},
    {"ReviveStatus", "Third06", StatusTableKind::Third, ReviveStatus},
    {"StanceBuff", "Buff08", StatusTableKind::Buff, StanceBuff},
    {"WitherDebuff", "Debuff62", StatusTableKind::Debuff, WitherDebuff},
}};

// Effect and trait keys that the rules also apply or read as statuses: each names a catalogue
// kind of the table it is held in (docs/battle-keys.md gives the reasons). GroupEffectE and
// DispelCleanse are read as statuses nowhere and keep their own texts.
inline constexpr std::array<StatusKeyLabel, 8> kStatusEffectLabels{{
    {"GroupEffectA", "Debuff14", StatusTableKind::Debuff, GroupEffectA},
    {"GroupEffectB", "Buff82", StatusTableKind::Buff, GroupEffectB},
    {"GroupEffectC", "Buff66", StatusTableKind::Buff, GroupEffectC},
    {"GroupEffectD", "Buff84", StatusTableKind::Buff, GroupEffectD},
    {"EnergyDrainPercent", "Debuff15", StatusTableKind::Debuff, EnergyDrainPercent},
    {"TransfuseEffect", "Buff14", StatusTableKind::Buff, TransfuseEffect},
    {"SelfBuffTrait", "Buff13", StatusTableKind::Buff, SelfBuffTrait},
    // Read in the third table as well: its text is also Third01's (and Buff73's).
    {"AccuracyKeyThird", "Third01", StatusTableKind::Third, AccuracyKey},
}};

}  // namespace Tarv::Config::BattleKeys
