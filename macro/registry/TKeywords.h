#pragma once
// The reserved words and type names of Makrolin with their token kinds (1000 to 1059 for
// reserved words, 2000 to 2019 for type names). None of them can name a variable or a routine.

#include <cstdint>
#include <string_view>

namespace kredix {

enum TKeyword : std::int32_t {
    kwProgram = 1000,
    kwLabel = 1001,
    kwGoto = 1002,
    kwVar = 1003,
    kwBegin = 1004,
    kwEnd = 1005,
    kwAnd = 1006,
    kwOr = 1007,
    kwXor = 1008,
    kwNot = 1009,
    kwShl = 1010,
    kwShr = 1011,
    kwDiv = 1012,
    kwMod = 1013,
    kwTrue = 1014,
    kwFalse = 1015,
    kwIf = 1016,
    kwThen = 1017,
    kwElse = 1018,
    kwWhile = 1019,
    kwRepeat = 1020,
    kwUntil = 1021,
    kwFor = 1022,
    kwTo = 1023,
    kwDownTo = 1024,
    kwDo = 1025,
    kwNil = 1027,
    kwInitialization = 1031,
    kwFinalization = 1032,
    kwClass = 1033,
    kwType = 1034,
    kwConstructor = 1035,
    kwDestructor = 1036,
    kwUses = 1037,
    kwUnit = 1038,
    kwInterface = 1039,
    kwImplementation = 1040,
    kwProcedure = 1041,
    kwPrivate = 1042,
    kwPublic = 1043,
    kwProtected = 1044,
    kwPublished = 1045,
    kwFunction = 1046,
    kwConst = 1047,
    kwProperty = 1048,
    kwVirtual = 1049,
    kwOverride = 1050,
    kwDynamic = 1051,
    kwRecord = 1052,
    kwForward = 1053,
    kwIndex = 1054,
    kwRead = 1055,
    kwWrite = 1056,
    kwStored = 1057,
    kwDefault = 1058,
    kwAbstract = 1059,
    kwFirstTypeName = 2000,
};

// The kind of an upper-cased word, or 0 when it is no keyword.
std::int32_t FindKeyword(std::string_view upperWord);

} // namespace kredix
