#include "macro/machine/TLMRuner.h"

#include "macro/ECompilerError.h"
#include "macro/TMacroTexts.h"
#include "macro/machine/TBinProg.h"

#include <QMetaObject>
#include <QObject>

namespace kredix {

namespace {

// Clears a flag when the scope ends, also by an exception.
class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
};

} // namespace

std::string ScriptClassName(const QObject* object)
{
    const std::string_view name(object->metaObject()->className());
    const auto colon = name.rfind(':');
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

TLMRuner::TLMRuner(QByteArray source) : FSource(std::move(source)) {}

TLMRuner::~TLMRuner() = default;

void TLMRuner::AddObject(std::string_view name, std::string_view className, QObject* object)
{
    FObjects.Add(name, className, object);
}

void TLMRuner::AddComponent(std::string_view name, QObject* component)
{
    FObjects.Add(name, ScriptClassName(component), component);
}

void TLMRuner::Run()
{
    if (FCompiling)
        throw ECompilerError(MacroText::ScriptBusy);
    if (!IsCompiled())
        Compile();
    if (!FCompileOnly)
        FProgram->Run();
}

void TLMRuner::Compile()
{
    const TFlagScope compiling(FCompiling);
    QByteArray stream;
    TLMCompiler compiler(std::string_view(FSource.constData(), std::size_t(FSource.size())), &stream);
    compiler.SetOwner(FOwner);
    compiler.SetHostObjects(&FObjects);
    compiler.SetYield(FYield);
    compiler.Compile();
    FLastParent = compiler.LastParentClass();
    if (FKeepSymbols)
        FSymbols = compiler.Symbols();
    // The machine loads the compiled program as the compiler holds it; the stream is what the
    // compiler wrote of it, kept as the compiled form.
    auto program = std::make_unique<TBinProg>(compiler.Program());
    program->SetRoutineFrames(compiler.Frames());
    program->SetBoundObjects(FObjects.Handles());
    FCompiled = std::move(stream);
    FProgram = std::move(program);
}

} // namespace kredix
