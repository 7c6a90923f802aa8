#pragma once
// The BPE command object: the family's 31 names, one table of name and
// command class, then the 15 generic names handed to a temporary VOZU
// object; the loaders and the steps that compose an answer.

#include <cstdint>
#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::monitor::bpe {

class TBPeDoMonitor;

class TVozuObjetoBPe : public TVozuObjetoDFe {
 public:
  TVozuObjetoBPe(TMonitorConfig* config, TBPeDoMonitor& bpe);

  TBPeDoMonitor& BPe() const { return *fBPe; }

  void ResponderStatus();
  void ResponderEnvio();
  void ResponderConsulta();
  void ResponderCancelamento();
  void ResponderEvento();
  void ImprimirAposEnvio(bool imprimir, const std::string& impressora, int copias);
  void ResponderServicoIndisponivel();
  std::string XMLParaIni(const std::string& arquivoOuXml);

 private:
  TBPeDoMonitor* fBPe;
};

// Into the ticket list: XML text, else the file, else the name and the
// name plus "-bpe.xml" in the saving folder.
class TVozuCarregarBPe {
 public:
  TVozuCarregarBPe(TBPeDoMonitor& bpe, const std::string& parametro, bool retornaFalha = true);
};

// Into the event request, with "-eve.xml" as the saved name's suffix.
class TVozuCarregarBPeEvento {
 public:
  TVozuCarregarBPeEvento(TBPeDoMonitor& bpe, const std::string& parametro, bool retornaFalha = true);
};

}  // namespace vero::monitor::bpe
