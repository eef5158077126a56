#pragma once
// The Makrolin compiler: one pass of recursive descent over the text, each parsing routine
// emitting the instructions of its construct as it recognises it (no syntax tree). When the
// whole text has compiled and every label is linked, the program is written to the output as a
// compiled-program stream; before that nothing is written.
//
// Registers: every variable, parameter, routine result and temporary value takes the next
// register; temporaries are released at fixed points by setting the counter back. A program
// needing more than the machine's 1000 registers is a compile error.
//
// The compiler stops at the first error, raising ECompilerError "Syntax error in  (line): ..."
// with the line where the error was found.
//
// The yield callback runs before every token read (look-ahead included), so that a long text does
// not freeze the window; it must not start another compilation of the same text.
//
// Owns its tables; the source bytes and the host-object table belong to the caller.

#include "macro/TMacroTexts.h"
#include "macro/compiler/TIdentList.h"
#include "macro/compiler/TToken.h"
#include "macro/machine/TCompiledProgram.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QObject;

namespace kredix {

class TObjCollect;

class TLMCompiler {
public:
    using TYield = std::function<void()>;

    static constexpr std::int32_t RegisterCount = 1000;
    static constexpr std::int32_t MaxNamesPerLine = 201;
    static constexpr std::int32_t MaxArrayElements = 201;
    static constexpr std::int32_t MaxRoutineParams = 101;
    // Deepest nesting of statements, factors and routine declarations; deeper texts are refused
    // before the parser's own recursion could exhaust the stack.
    static constexpr std::int32_t MaxNesting = 200;

    // source: the whole text; a byte of value 0 ends it. output: receives the stream when the
    // text compiled (nullptr for a subclass that only reads tokens).
    TLMCompiler(std::string_view source, QByteArray* output);
    virtual ~TLMCompiler();
    TLMCompiler(const TLMCompiler&) = delete;
    TLMCompiler& operator=(const TLMCompiler&) = delete;

    // Compiles the whole text, checks the labels and writes the program.
    virtual void Compile();

    // The component on whose behalf the text compiles (selects dynamic-variable providers).
    void SetOwner(const QObject* owner) { FOwner = owner; }
    void SetHostObjects(const TObjCollect* objects) { FHostObjects = objects; }
    void SetYield(TYield yield) { FYield = std::move(yield); }
    // Passes "--" comments to the host routine "Print" and errors to "PrintError".
    void SetEcho(bool echo) { FEcho = echo; }

    // Lexer.
    const TToken& GetToken();
    const TToken& PeekToken();
    // The count of bytes read so far.
    std::size_t Position() const { return FPos; }
    [[noreturn]] void Error(TCompilerMessage id, std::string_view arg = {});

    // Results, after Compile.
    const TCompiledProgram& Program() const { return FProgram; }
    const std::vector<TRoutineFrame>& Frames() const { return FCompletedFrames; }
    const TIdentList& Symbols() const { return FSymbols; }
    const std::string& LastParentClass() const { return FLastParent; }

protected:
    // Counts one level of nesting for its lifetime; past MaxNesting it raises a compile error.
    class TDepthGuard {
    public:
        explicit TDepthGuard(TLMCompiler& compiler);
        ~TDepthGuard() { --FCompiler.FDepth; }
        TDepthGuard(const TDepthGuard&) = delete;
        TDepthGuard& operator=(const TDepthGuard&) = delete;

    private:
        TLMCompiler& FCompiler;
    };

    // Parsing (TLMCompiler_Declarations.cpp, _Statements.cpp, _Expressions.cpp, _Calls.cpp).
    void CompileProgram();
    void ParseProgramHeading();
    void ParseDeclarations();
    void ParseLabelSection();
    void ParseVarBlock();
    void ParseVarLine();
    void ParseUses();
    void ParseTypeDeclaration();
    void ParseClassBody(const std::string& className);
    void ParseMemberDeclarations();
    void ParseRoutine();
    std::string ParseRoutineHeading();
    void ParseParameterList(const std::string& routine, TIdentListItem* entry, TRoutineFrame* frame);
    void ParseDirectives();
    void ParseRoutineBody(const std::string& routine);
    void ParseCompound();
    void ParseStatementAndSeparator();
    void ParseStatement();
    void ParseIdentifierStatement();
    void ParseGoto();
    void ParseIf();
    void ParseWhile();
    void ParseRepeat();
    void ParseFor();
    std::int32_t ParseExpression();
    std::int32_t ParseRelation();
    std::int32_t ParseSimpleExpression();
    std::int32_t ParseTerm();
    std::int32_t ParseFactor();
    std::int32_t ParseStringChain(const TToken& first);
    std::int32_t ParseNumber(const TToken& digits);
    std::int32_t ParseNameFactor(const std::string& first);
    std::int32_t ParseArrayElements(bool ownBrackets);
    void EmitArray(std::int32_t array, const std::vector<std::int32_t>& elements);
    std::int32_t ReadSymbol(const TIdentListItem& item);
    std::string ParseCharCode();
    std::string ParseDottedName(const std::string& first);

    void ExpectSemicolon();
    void ExpectOpenBracket();
    void ExpectCloseBracket();
    void ExpectComma();
    const TToken& ExpectIdentifier(TCompilerMessage id);

    // Names, calls and assignments (TLMCompiler_Calls.cpp).
    void CompileAssignment(const std::string& name);
    std::int32_t CompileHostCall(const std::string& name, bool statement);
    std::int32_t CompileScriptCall(const std::string& fullName, const TIdentListItem& routine);
    std::int32_t ParseVarArgument();
    std::int32_t ParseArrayArgument(std::int32_t paramCount);
    std::int32_t ParseBracketAssignment();
    std::string ResolveObjectPrefix(const std::string& identifier);
    std::int32_t FindPropertySetter(const std::string& name) const;
    std::int32_t FindAlongClassChain(std::string name) const;
    void EmitArgumentWords(const std::vector<std::int32_t>& registers);

    // Symbols. FindScopedSymbol tries the whole scope prefix, then shorter ones, then none.
    TIdentListItem& AddScopedSymbol(const std::string& name, std::int32_t number);
    struct TFoundSymbol {
        TIdentListItem* Item = nullptr;
        std::string FullName;
        bool Local = false; // found under a routine's scope, not at the top level
    };
    TFoundSymbol FindScopedSymbol(const std::string& name);
    void DeclareVariables(const std::vector<std::string>& names, const std::string& typeName);

    // Code, constants, labels, registers (TLMCompiler.cpp).
    std::int32_t Emit(std::int32_t opcode, std::int32_t a, std::int32_t b);
    std::int32_t AddConst(const TValue& value);
    std::int32_t LoadConst(const TValue& value);
    std::int32_t NewLabel();
    void MarkReferenced(std::int32_t label);
    void DefineLabel(std::int32_t label);
    std::int32_t NewRegister();
    // The register at the counter, without taking it (checked against the limit).
    std::int32_t CounterRegister();
    void ReleaseTo(std::int32_t counter) { FRegCount = counter; }
    std::int32_t CodeSize() const { return std::int32_t(FProgram.Code.size()); }

    void CheckLinks();
    void CollectFrames();
    void WriteOutput();

    // Lexer helpers (TLMCompiler_Lexer.cpp).
    void ReadToken(TToken& token);
    unsigned char ReadChar();
    unsigned char PeekChar(std::size_t ahead = 0) const;
    bool SkipBlanksAndComments();
    void SkipBlockComment(unsigned char closing);
    void ReadString(TToken& token, unsigned char quote);
    void ReadWord(TToken& token);
    void ClassifyWord(TToken& token);
    bool IsRoutineCall(const std::string& word) const;
    int LineNumber() const;

    // The object the next host call acts on, as the last dotted name determined it.
    enum class TContextKind : std::uint8_t { None, Object, Register };
    struct TObjectContext {
        TContextKind Kind = TContextKind::None;
        std::int32_t Value = 0; // handle or register
    };
    void EmitObjectContext(const TObjectContext& context);

private:
    struct TLabelItem {
        bool Referenced = false;
        bool Defined = false;
    };

    // Source and lexer state.
    std::string_view FSource;
    std::size_t FPos = 0;
    bool FLookAhead = false;
    bool FHexSwitch = false;
    bool FEcho = false;
    TToken FToken;
    TToken FPeeked;
    std::size_t FPeekedFrom = 0;
    std::size_t FPeekedTo = 0;
    bool FPeekedHex = false;
    bool FPeekValid = false;
    TYield FYield;

    // Output.
    QByteArray* FOutput;
    TCompiledProgram FProgram;

    // Tables.
    std::int32_t FRegCount = 0;
    std::int32_t FHighWater = 0;
    TIdentList FSymbols;
    std::string FScope;
    std::unordered_map<std::string, std::int32_t> FLabelNames;
    std::vector<TLabelItem> FLabels;
    std::map<std::int32_t, std::string> FCalledRoutines;     // label -> routine name
    std::unordered_map<std::int32_t, TRoutineFrame> FFrames; // by entry label
    TRoutineFrame* FCurrentFrame = nullptr;
    std::vector<TRoutineFrame> FCompletedFrames;
    TObjectContext FContext;
    std::string FLastParent;

    std::int32_t FDepth = 0;
    const QObject* FOwner = nullptr;
    const TObjCollect* FHostObjects = nullptr;
};

} // namespace kredix
