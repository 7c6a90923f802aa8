#pragma once
// The SAT command object: the family's names in one constant table of name
// and command class, then the generic names it hands to a temporary VOZU
// object. Its commands drive the SAT component the window owns; nothing is
// prepared before a command, so a device command before "inicializar" gets
// the component's own refusal.

#include <functional>
#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::sat {
class TVozuSAT;
}

namespace vero::monitor::sat {

class TVozuObjetoSAT : public TVozuObjetoDFe {
 public:
  TVozuObjetoSAT(TMonitorConfig* config, vero::documents::sat::TVozuSAT& sat);

  vero::documents::sat::TVozuSAT& SAT() const { return *fSAT; }

  // The monitor's decoding of "\xHH" escapes in XML handed over in one
  // line; without it the text is taken as it is.
  std::function<std::string(const std::string&)> OnConverteEscapesHex;

  // The sale CF-e from a file or XML text: only one the SAT signed is
  // accepted. A receipt printer set for PDF is given ANomePDF, or the
  // CF-e's name in the sales folder.
  void CarregarDadosVenda(const std::string& AArquivoOuXML, const std::string& ANomePDF = "");
  void CarregarDadosCancelamento(const std::string& AArquivoOuXML);
  // A new sale from INI text over the software house, till and issuer of
  // the configuration.
  void CarregarCFeIni(const std::string& AIni);
  // Refuses an empty answer or one without a return code.
  void ConferirResposta(const std::string& AResultado) const;

 private:
  vero::documents::sat::TVozuSAT* fSAT;
};

}  // namespace vero::monitor::sat
