#include "converter/core/HpglConversion.h"

#include "converter/core/THpglConverter.h"

namespace frezik {

TConversionResult ConvertHpgl(QStringView hpgl, const TConversionOptions& options, std::stop_token stop,
                              const TBatchSink& sink, int batchLines)
{
    THpglConverter converter(options, sink, batchLines);
    return converter.Run(hpgl, std::move(stop));
}

} // namespace frezik
