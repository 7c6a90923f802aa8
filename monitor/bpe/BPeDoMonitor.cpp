#include "monitor/bpe/BPeDoMonitor.h"

#include <unordered_map>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/bpe/BPeIniReader.h"
#include "documents/bpe/BPeIniWriter.h"
#include "documents/bpe/BPeXmlReader.h"
#include "documents/bpe/BilhetesBPe.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::monitor::bpe {

namespace db = vero::documents::bpe;

namespace {

// One ticket of the list as the calls see it.
class TBilheteWS : public db::IBilheteBPeWS {
 public:
  explicit TBilheteWS(db::TBilhete& ABilhete) : fBilhete(ABilhete) {}
  db::TBPe& BPe() override { return fBilhete.BPe(); }
  std::string XMLComAssinatura() override {
    if (fBilhete.XMLComAssinatura().empty()) fBilhete.Assinar();
    return fBilhete.XMLComAssinatura();
  }
  std::string XMLBilhete() override {
    if (fBilhete.XMLBilhete().empty()) fBilhete.GerarXML();
    return fBilhete.XMLBilhete();
  }
  void SetXMLBilhete(const std::string& AXML) override { fBilhete.SetXMLOriginal(AXML); }
  std::string ChaveAcesso() override { return fBilhete.ChaveAcesso(); }
  std::string NomeArquivo() override { return fBilhete.NomeArquivo(); }
  std::string NomeArquivoCompleto() override { return fBilhete.NomeArquivoCompleto(); }
  bool Autorizado() override { return fBilhete.Autorizado(); }
  void SalvarXML() override { fBilhete.SalvarXML(); }

 private:
  db::TBilhete& fBilhete;
};

class TBilhetesWS : public db::IBilhetesBPeWS {
 public:
  explicit TBilhetesWS(db::TBilhetes& ALista) : fLista(ALista) {}
  int Count() override { return fLista.Count(); }
  db::IBilheteBPeWS& Bilhete(int AIndice) override {
    db::TBilhete& b = fLista.Items(AIndice);
    auto& item = fItens[&b];
    // A ticket freed and another made at the same address is that one.
    item = std::make_unique<TBilheteWS>(b);
    return *item;
  }

 private:
  db::TBilhetes& fLista;
  std::unordered_map<db::TBilhete*, std::unique_ptr<TBilheteWS>> fItens;
};

// The calls the component runs itself, over the container.
class TServicos : public db::IBPeServicos {
 public:
  explicit TServicos(db::TWebServices& AWS) : fWS(AWS) {}
  std::string Msg() const override { return fMsg; }
  bool Consulta(const std::string& AChave) override {
    fWS.Consulta->SetBPeChave(AChave);
    const bool ok = fWS.Consulta->Executar();
    fMsg = fWS.Consulta->Msg;
    return ok;
  }
  std::string ProtocoloConsulta() const override { return fWS.Consulta->Protocolo; }
  bool EnvEvento(int64_t AidLote) override {
    fWS.EnvEvento->idLote = AidLote;
    const bool ok = fWS.EnvEvento->Executar();
    fMsg = fWS.EnvEvento->Msg;
    return ok;
  }

 private:
  db::TWebServices& fWS;
  std::string fMsg;
};

class TConversores : public db::IBPeConversores {
 public:
  void LerXml(db::TBPe& ABPe, const std::string& AXML) override {
    db::TBPeXmlReader leitor(ABPe);
    leitor.SetArquivo(AXML);
    leitor.LerXml();
  }
  void LerIni(db::TBPe& ABPe, const std::string& AIniOuArquivo, db::TVersaoBPe AVersaoDF, int AAmbiente,
              int AtpEmis) override {
    db::TBPeIniReader leitor(&ABPe);
    leitor.VersaoDF = AVersaoDF;
    leitor.Ambiente = AAmbiente;
    leitor.tpEmis = AtpEmis;
    leitor.LerIni(AIniOuArquivo);
  }
  std::string GravarIni(const db::TBPe& ABPe) override {
    return db::TBPeIniWriter(const_cast<db::TBPe*>(&ABPe)).GravarIni();
  }
};

// The receipt behind the component's narrow report.
class TRelatorio : public db::IBPeDABPE {
 public:
  explicit TRelatorio(db::dabpe::TZazoZUzERUDaREZUVU& AReceipt) : fRecibo(AReceipt) {}
  void ImprimirDABPE(db::TBPe* ABPe) override { fRecibo.ImprimirDABPE(ABPe); }
  void ImprimirDABPEPDF(db::TBPe* ABPe) override { fRecibo.ImprimirDABPEPDF(ABPe); }
  void ImprimirEVENTO(db::TBPe* ABPe) override { fRecibo.ImprimirEVENTO(ABPe); }
  void ImprimirEVENTOPDF(db::TBPe* ABPe) override { fRecibo.ImprimirEVENTOPDF(ABPe); }
  std::string PathPDF() const override { return fRecibo.PathPDF(); }

 private:
  db::dabpe::TZazoZUzERUDaREZUVU& fRecibo;
};

}  // namespace

// The component as the receipt sees it: a component of its own, since the
// receipt links only to what offers that view.
class TPonteDABPE : public vero::rtl::TComponent, public db::dabpe::IComponenteBPeDABPE {
 public:
  explicit TPonteDABPE(db::TDedoVAd& ABPe) : fBPe(ABPe) {}
  int QuantidadeBilhetes() const override { return fBPe.Bilhetes().Count(); }
  const db::TBPe& BilheteBPe(int AIndice) const override { return fBPe.Bilhetes().Items(AIndice).BPe(); }
  const db::TEventoBPe* EventoBPeImpressao() const override { return &fBPe.EventoBPe(); }
  std::string ObterURLConsulta(int ACUF, db::TVozuTipoAmbiente AAmbiente) override {
    return fBPe.ObterURLConsulta(ACUF, AAmbiente);
  }
  std::string ObterURLQRCode(const db::TBPe& ABPe) override { return fBPe.ObterURLQRCode(ABPe); }
  db::TConfiguracoesBPe& ConfiguracoesBPe() override { return fBPe.Configuracoes(); }
  db::dabpe::TDedoVAdDABPEClass* DABPE() const override { return fDABPE; }
  void SetDABPE(db::dabpe::TDedoVAdDABPEClass* AValue) override {
    if (AValue == fDABPE) return;
    db::dabpe::TDedoVAdDABPEClass* antigo = fDABPE;
    fDABPE = AValue;
    if (antigo != nullptr && antigo->DedoVAd() == this) antigo->SetDedoVAd(nullptr);
    if (AValue != nullptr) AValue->SetDedoVAd(this);
  }

 private:
  db::TDedoVAd& fBPe;
  db::dabpe::TDedoVAdDABPEClass* fDABPE = nullptr;
};

struct TBPeDoMonitor::TPartes {
  explicit TPartes(TBPeDoMonitor& ABPe) : Bilhetes(ABPe.Bilhetes()), Ponte(ABPe) {}
  TBilhetesWS Bilhetes;
  TPonteDABPE Ponte;
  std::unique_ptr<TRelatorio> Relatorio;
};

TBPeDoMonitor::TBPeDoMonitor() : fPartes(std::make_unique<TPartes>(*this)) {
  fWS = std::make_unique<db::TWebServices>(*this, fPartes->Bilhetes, EventoBPe());
  SetWebServices(std::make_unique<TServicos>(*fWS));
  SetConversores(std::make_unique<TConversores>());
  fPosPrinter = std::make_unique<vero::devices::TVozuPosPrinter>();
  fDABPE = std::make_unique<db::dabpe::TZazoZUzERUDaREZUVU>();
  fDABPE->SetPosPrinter(fPosPrinter.get());
  fPartes->Ponte.SetDABPE(fDABPE.get());
  fPartes->Relatorio = std::make_unique<TRelatorio>(*fDABPE);
  SetDABPE(fPartes->Relatorio.get());
}

TBPeDoMonitor::~TBPeDoMonitor() {
  SetDABPE(nullptr);
  fPartes->Ponte.SetDABPE(nullptr);
  fDABPE->SetPosPrinter(nullptr);
}

ICarregadorEventosBPe& TBPeDoMonitor::CarregadorEventos() {
  if (!fCarregador) throw vero::rtl::Exception("Leitor de eventos do BP-e não associado.");
  return *fCarregador;
}

}  // namespace vero::monitor::bpe
