#include "converter/core/HpglConversion.h"

#include "converter/core/THpglConverter.h"

namespace frezik {

TConversionResult ConvertHpgl(std::string_view hpgl, const TConversionOptions& options, std::stop_token stop,
                              const TBatchSink& sink, int batchLines)
{
    THpglConverter converter(options, sink, batchLines);
    return converter.Run(hpgl, std::move(stop));
}

TConversionResult ConvertHpgl(QStringView hpgl, const TConversionOptions& options, std::stop_token stop,
                              const TBatchSink& sink, int batchLines)
{
    const QByteArray utf8 = hpgl.toUtf8();
    return ConvertHpgl(std::string_view(utf8.constData(), std::size_t(utf8.size())), options, std::move(stop), sink,
                       batchLines);
}

} // namespace frezik
