#include "macro/registry/TKeywords.h"

#include <string>
#include <unordered_map>

namespace kredix {

namespace {

struct TKeywordEntry {
    const char* Word;
    std::int32_t Kind;
};

constexpr TKeywordEntry kKeywords[] = {
    {"PROGRAM", kwProgram},
    {"LABEL", kwLabel},
    {"GOTO", kwGoto},
    {"VAR", kwVar},
    {"BEGIN", kwBegin},
    {"END", kwEnd},
    {"AND", kwAnd},
    {"OR", kwOr},
    {"XOR", kwXor},
    {"NOT", kwNot},
    {"SHL", kwShl},
    {"SHR", kwShr},
    {"DIV", kwDiv},
    {"MOD", kwMod},
    {"TRUE", kwTrue},
    {"FALSE", kwFalse},
    {"IF", kwIf},
    {"THEN", kwThen},
    {"ELSE", kwElse},
    {"WHILE", kwWhile},
    {"REPEAT", kwRepeat},
    {"UNTIL", kwUntil},
    {"FOR", kwFor},
    {"TO", kwTo},
    {"DOWNTO", kwDownTo},
    {"DO", kwDo},
    {"NIL", kwNil},
    {"INITIALIZATION", kwInitialization},
    {"FINALIZATION", kwFinalization},
    {"CLASS", kwClass},
    {"TYPE", kwType},
    {"CONSTRUCTOR", kwConstructor},
    {"DESTRUCTOR", kwDestructor},
    {"USES", kwUses},
    {"UNIT", kwUnit},
    {"INTERFACE", kwInterface},
    {"IMPLEMENTATION", kwImplementation},
    {"PROCEDURE", kwProcedure},
    {"PRIVATE", kwPrivate},
    {"PUBLIC", kwPublic},
    {"PROTECTED", kwProtected},
    {"PUBLISHED", kwPublished},
    {"FUNCTION", kwFunction},
    {"CONST", kwConst},
    {"PROPERTY", kwProperty},
    {"VIRTUAL", kwVirtual},
    {"OVERRIDE", kwOverride},
    {"DYNAMIC", kwDynamic},
    {"RECORD", kwRecord},
    {"FORWARD", kwForward},
    {"INDEX", kwIndex},
    {"READ", kwRead},
    {"WRITE", kwWrite},
    {"STORED", kwStored},
    {"DEFAULT", kwDefault},
    {"ABSTRACT", kwAbstract},
    {"BYTE", 2000},
    {"WORD", 2001},
    {"LONGINT", 2002},
    {"INTEGER", 2003},
    {"SHORTINT", 2004},
    {"CARDINAL", 2005},
    {"SMALLINT", 2006},
    {"REAL", 2007},
    {"SINGLE", 2008},
    {"DOUBLE", 2009},
    {"EXTENDED", 2010},
    {"COMP", 2011},
    {"CURRENCY", 2012},
    {"BOOLEAN", 2013},
    {"BYTEBOOL", 2014},
    {"WORDBOOL", 2015},
    {"LONGBOOL", 2016},
    {"STRING", 2017},
    {"VARIANT", 2018},
    {"POINTER", 2019},
};

const std::unordered_map<std::string_view, std::int32_t>& KeywordTable()
{
    static const auto table = [] {
        std::unordered_map<std::string_view, std::int32_t> t;
        for (const TKeywordEntry& e : kKeywords)
            t.emplace(e.Word, e.Kind);
        return t;
    }();
    return table;
}

} // namespace

std::int32_t FindKeyword(std::string_view upperWord)
{
    const auto found = KeywordTable().find(upperWord);
    return found == KeywordTable().end() ? 0 : found->second;
}

} // namespace kredix
