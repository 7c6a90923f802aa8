#pragma once
// The CF-e receipts on a roll form of the report layer: printed (or
// previewed) through the spooler, exported as a PDF or HTML file, or written
// as PDF into a caller's stream.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "devices/transport/Spooler.h"
#include "documents/sat/VozuSATExtratoReportClass.h"

namespace vero::documents::sat {

class TVozuSATExtratoFortes : public TVozuSATExtratoReportClass {
 public:
  explicit TVozuSATExtratoFortes(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuSATExtratoFortes() override;

  // Where printed jobs go; none: the system's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

  void ImprimirExtrato(TCFe* ACFe = nullptr) override;
  void ImprimirExtratoResumido(TCFe* ACFe = nullptr) override;
  void ImprimirExtratoCancelamento(TCFe* ACFe = nullptr, TCFeCanc* ACFeCanc = nullptr) override;
  // Always PDF, whatever Filtro says; no file is written.
  void ImprimirExtrato(std::ostream& AStream, TCFe* ACFe = nullptr) override;
  void ImprimirExtratoResumido(std::ostream& AStream, TCFe* ACFe = nullptr) override;
  void ImprimirExtratoCancelamento(std::ostream& AStream, TCFe* ACFe = nullptr,
                                   TCFeCanc* ACFeCanc = nullptr) override;

  // The prefix, "-" and the key in groups of four joined by "_".
  static std::string TituloRelatorio(const std::string& APrefixo, const std::string& AChave);
  // The paper width in millimetres of a roll of ALargura screen pixels.
  static int LarguraPapelMm(int ALargura);

 private:
  void GerarRelatorio();
  // Runs a stream print as PDF and gives Filtro its value back.
  void ComoPDF(const std::function<void()>& AImprimir);
};

}  // namespace vero::documents::sat
