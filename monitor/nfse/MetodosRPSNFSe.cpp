// The RPS and batch commands: send one RPS, collect RPS over several
// commands and send or only generate their batch, empty and count the list.

#include "monitor/nfse/MetodosNFSe.h"
#include "monitor/nfse/NFSeRespostas.h"

namespace vero::monitor::nfse {

namespace dn = vero::documents::nfse;

namespace {

constexpr int kLimiteRps = 50;

// The ordinal of the sending mode; one outside the list is the automatic
// mode.
dn::TmodoEnvio ModoEnvio(int ordinal) {
  return ordinal < 0 || ordinal > static_cast<int>(dn::TmodoEnvio::meTeste) ? dn::TmodoEnvio::meAutomatico
                                                                              : static_cast<dn::TmodoEnvio>(ordinal);
}

// Empties the note list however the command ends.
class TLimparNotas {
 public:
  explicit TLimparNotas(dn::TNotasFiscais& notas, bool limpar = true) : fNotas(notas), fLimpar(limpar) {}
  ~TLimparNotas() {
    if (fLimpar) fNotas.Clear();
  }
  TLimparNotas(const TLimparNotas&) = delete;
  TLimparNotas& operator=(const TLimparNotas&) = delete;

 private:
  dn::TNotasFiscais& fNotas;
  bool fLimpar;
};

}  // namespace

void TMetodoCriarEnviarRPS::Execute() {
  const std::string ini = Param(0), lote = Param(1);
  const dn::TmodoEnvio modo = ModoEnvio(ParamInt(2, 0));
  const bool imprimir = ParamBool(3);
  Notas().Clear();
  TLimparNotas limpar(Notas());
  Dono().LerIniNFSe(ini);
  Notas().NumeroLote = lote;
  Notas().Transacao = true;
  const std::string alertas = Notas().Count() > 0 ? Notas().Items(0).Alertas : std::string();
  Responder(alertas.empty() ? "\r\n" : "Alertas:" + alertas + "\r\n");
  NFSe().Emitir(lote, modo, imprimir);
  ResponderCom<TEmiteResposta>(NFSe().WebService().Emite);
}

void TMetodoAdicionarRPS::Execute() {
  if (Notas().Count() >= kLimiteRps) {
    Responder("Limite de RPS por Lote(50) atingido, envie o lote ou limpe a lista");
    return;
  }
  Dono().LerIniNFSe(Param(0));
  Notas().NumeroLote = Param(1);
  Notas().Transacao = true;
  Responder("Total RPS Adicionados= " + std::to_string(Notas().Count()));
}

void TMetodoEnviarLoteRPS::Execute() {
  if (Notas().Count() == 0) {
    Responder("Nenhum RPS adicionado na Lista!");
    return;
  }
  TLimparNotas limpar(Notas());
  NFSe().Emitir(Param(0), ModoEnvio(ParamInt(1, 0)), false);
  ResponderCom<TEmiteResposta>(NFSe().WebService().Emite);
}

void TMetodoGerarLoteRPS::Execute() {
  const std::string ini = Param(0), lote = Param(1);
  const bool proprio = !vero::rtl::Trim(ini).empty();
  // A list collected with AdicionarRPS stays; one made here goes.
  TLimparNotas limpar(Notas(), proprio);
  if (proprio) {
    Notas().Clear();
    Dono().LerIniNFSe(ini);
  }
  Notas().NumeroLote = lote;
  Notas().Transacao = true;
  NFSe().GerarLote(lote, kLimiteRps, dn::TmodoEnvio::meAutomatico);
  dn::TNFSeEmiteResponse& r = NFSe().WebService().GerarLote;
  if (r.Erros().Count() > 0) {
    std::string texto;
    for (int i = 0; i < r.Erros().Count(); ++i) {
      const dn::TNFSeEventoCollectionItem& e = *r.Erros().Items(i);
      const std::string n = std::to_string(i + 1);
      texto += "\r\n[Erro" + (n.size() < 2 ? "0" + n : n) + "]\r\nCodigo=" + e.Codigo +
               "\r\nDescricao=" + e.Descricao;
    }
    Responder(Cmd().Resposta() + texto);
    return;
  }
  ResponderCom<TGerarLoteResposta>(r);
}

void TMetodoLimparLoteRPS::Execute() {
  Notas().Clear();
  Responder("Lote de RPS limpo!");
}

void TMetodoTotalRPSLote::Execute() { Responder(std::to_string(Notas().Count())); }

}  // namespace vero::monitor::nfse
