#pragma once
// The runner of one script text: it keeps the table of host objects, compiles the text on its
// first run and runs the compiled program; later runs execute the same program with the
// registers the previous run left (so the global variables of a form script keep their values
// between its event methods). A failed compilation leaves it uncompiled; the next run compiles
// again.
//
// Host objects are bound when the text compiles: their handles stand in the compiled code, so
// clearing and refilling the table afterwards changes nothing for the program.
//
// A run while the text is being compiled (a window event during the compiler's yield) is
// refused with "Script is already running".
//
// Owns the compiled stream, the program, the host-object table and the symbol table; the
// source bytes are its own copy.

#include "macro/compiler/TIdentList.h"
#include "macro/compiler/TLMCompiler.h"
#include "macro/machine/TObjCollect.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <string_view>

class QObject;

namespace kredix {

class TBinProg;

class TLMRuner {
public:
    explicit TLMRuner(QByteArray source);
    ~TLMRuner();
    TLMRuner(const TLMRuner&) = delete;
    TLMRuner& operator=(const TLMRuner&) = delete;

    // The component on whose behalf the text compiles (selects dynamic-variable providers).
    void SetOwner(const QObject* owner) { FOwner = owner; }
    void SetYield(TLMCompiler::TYield yield) { FYield = std::move(yield); }
    void SetKeepSymbols(bool keep) { FKeepSymbols = keep; }
    void SetCompileOnly(bool compileOnly) { FCompileOnly = compileOnly; }

    // Names and class names are upper-cased; a name already present keeps its first entry.
    void AddObject(std::string_view name, std::string_view className, QObject* object);
    // The object's class name is its own (without a namespace).
    void AddComponent(std::string_view name, QObject* component);
    void ClearObjects() { FObjects.Clear(); }
    const TObjCollect& Objects() const { return FObjects; }

    void Run();

    bool IsCompiled() const { return FProgram != nullptr; }
    TBinProg* Program() const { return FProgram.get(); }
    const QByteArray& CompiledStream() const { return FCompiled; }
    const std::string& LastParentClass() const { return FLastParent; }
    const TIdentList& Symbols() const { return FSymbols; }

private:
    void Compile();

    QByteArray FSource;
    QByteArray FCompiled;
    const QObject* FOwner = nullptr;
    TLMCompiler::TYield FYield;
    TObjCollect FObjects;
    std::unique_ptr<TBinProg> FProgram;
    TIdentList FSymbols;
    std::string FLastParent;
    bool FKeepSymbols = false;
    bool FCompileOnly = false;
    bool FCompiling = false;
};

// The class name scripts see for an object: its C++ class name without a namespace.
std::string ScriptClassName(const QObject* object);

} // namespace kredix
