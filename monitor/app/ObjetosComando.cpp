#include "monitor/app/ObjetosComando.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/display/DaruDAR.h"
#include "devices/drawer/VozuGAV.h"
#include "devices/label/VozuETQ.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "monitor/nfe/ImpressoraPosNFe.h"
#include "devices/scale/RiduDOZ.h"
#include "documents/blocox/VozuBlocoX.h"
#include "documents/cte/ViriZIr.h"
#include "documents/nfe/VozuNFe.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "fiscal_printer/virtual/VozuECFVirtual.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/CTeMonitor.h"
#include "monitor/app/EcfBlocoXComponente.h"
#include "monitor/app/MDFeMonitor.h"
#include "monitor/app/ConfiguracaoSAT.h"
#include "monitor/app/ConfiguracaoServicos.h"
#include "monitor/app/DANFeMonitor.h"
#include "monitor/app/FamiliasSemComponente.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/GNReMonitor.h"
#include "monitor/app/MailDFeVozu.h"
#include "monitor/app/NFSeMonitor.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/bal/VozuObjetoBAL.h"
#include "monitor/boleto/VozuObjetoBoleto.h"
#include "monitor/chq/VozuObjetoCHQ.h"
#include "monitor/dis/VozuObjetoDIS.h"
#include "monitor/ecf/VozuTradutorBematech.h"
#include "monitor/ecf/VozuTradutorDaruma.h"
#include "monitor/ecf/ConfiguracaoECF.h"
#include "monitor/ecf/VozuObjetoECF.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/escpos/VozuObjetoPosPrinter.h"
#include "monitor/etq/VozuObjetoETQ.h"
#include "monitor/gav/VozuObjetoGAV.h"
#include "monitor/lcb/VozuObjetoLCB.h"
#include "monitor/nfe/VozuObjetoNFe.h"
#include "monitor/nfse/VozuObjetoNFSe.h"
#include "monitor/sat/VozuObjetoSAT.h"
#include "monitor/cep/VozuObjetoCEP.h"
#include "monitor/cte/VozuObjetoCTe.h"
#include "monitor/mdfe/VozuObjetoMDFe.h"
#include "monitor/bpe/BPeDoMonitor.h"
#include "monitor/bpe/VozuObjetoBPe.h"
#include "monitor/gnre/VozuObjetoGNRe.h"
#include "documents/reinf/webservices/VozuReinfWebServices.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "monitor/esocial/VozuObjetoeSocial.h"
#include "documents/reinf/VozuReinf.h"
#include "monitor/reinf/VozuObjetoReinf.h"
#include "services/cep/ZaduZEV.h"
#include "services/cnpj/DudaRirurizaZEZI.h"
#include "monitor/cnpj/VozuObjetoConsultaCNPJ.h"
#include "monitor/cpf/VozuObjetoConsultaCPF.h"
#include "services/cpf/ZevoDavoraduVUZ.h"
#include "services/gtin/VozuGTIN.h"
#include "monitor/gtin/VozuObjetoGTIN.h"
#include "services/ibge/VozuIBGE.h"
#include "monitor/ibge/VozuObjetoIBGE.h"
#include "monitor/app/TabelaIBGEMonitor.h"
#include "services/mail/VozuMail.h"
#include "monitor/email/VozuObjetoEMail.h"
#include "services/ncm/VozuNCMs.h"
#include "monitor/ncm/VozuObjetoNcm.h"
#include "monitor/sedex/VozuObjetoSedex.h"
#include "services/sedex/VozuSedex.h"
#include "monitor/statement/VozuObjetoExtratoAPI.h"
#include "services/statement/VozuExtratoAPI.h"

namespace vero::monitor {

namespace {

template <class T>
TComponenteFamilia Criar(TFrmVeroRevaruz&) {
  return std::make_shared<T>();
}

// A command object over a component of type C.
template <class O, class C>
std::unique_ptr<TVozuObjeto> Objeto(TMonitorConfig* config, void* componente) {
  return std::make_unique<O>(config, *static_cast<C*>(componente));
}

template <class C, void (*F)(C&, TFrmVeroRevaruz&)>
void Configurar(void* componente, TFrmVeroRevaruz& janela) {
  F(*static_cast<C*>(componente), janela);
}

// The family's section of the store (a member of TMonitorConfig) into its
// component through the family's own routine.
template <class C, auto Secao, auto F>
void ConfigurarSecao(void* componente, TFrmVeroRevaruz& janela) {
  F(*static_cast<C*>(componente), janela.ValoresPaginas().*Secao);
}

// The device of the family let go.
template <class C>
void Desativar(void* componente) {
  static_cast<C*>(componente)->Desativar();
}

// The family's component is the NF-e component as a TVozuNFe, its report
// objects beside it.
TComponenteFamilia CriarNFe(TFrmVeroRevaruz&) {
  auto dono = std::make_shared<TNFeDoMonitor>();
  return TComponenteFamilia(dono, static_cast<vero::documents::nfe::TVozuNFe*>(dono.get()));
}

// The NF-e commands read XML handed over in one line with its escapes, and
// have their report chosen and set up before every print.
std::unique_ptr<TVozuObjeto> NFe(TMonitorConfig* config, void* componente) {
  auto& nfe = static_cast<TNFeDoMonitor&>(*static_cast<vero::documents::nfe::TVozuNFe*>(componente));
  auto objeto = std::make_unique<vero::monitor::nfe::TVozuObjetoNFe>(config, nfe);
  objeto->OnConverteEscapesHex = [](const std::string& texto) { return ConverteEscapesHex(texto); };
  if (config != nullptr)
    objeto->OnConfiguraDANFe = [config, &nfe](bool gerarPDF, const std::string& preview) {
      ConfiguraDANFe(nfe, *config, gerarPDF, preview);
    };
  return objeto;
}

// The family's component is the CT-e component with its services and its
// DACTE, as a TViriZIr.
TComponenteFamilia CriarCTe(TFrmVeroRevaruz&) {
  auto dono = std::make_shared<TCTeDoMonitor>();
  return TComponenteFamilia(dono, static_cast<vero::documents::cte::TViriZIr*>(dono.get()));
}

// The CT-e commands have their DACTE set up before every print and their
// e-mail texts' variables filled from the loaded CT-e.
std::unique_ptr<TVozuObjeto> CTe(TMonitorConfig* config, void* componente) {
  auto& cte = static_cast<TCTeDoMonitor&>(*static_cast<vero::documents::cte::TViriZIr*>(componente));
  auto objeto = std::make_unique<vero::monitor::cte::TVozuObjetoCTe>(config, cte);
  if (config != nullptr)
    objeto->OnConfiguraDACTe = [config, &cte](bool gerarPDF, const std::string& preview) {
      ConfiguraDACTe(cte, *config, gerarPDF, preview);
    };
  objeto->OnSubstituirVariaveis = [&cte](const std::string& texto) { return SubstituirVariaveisCTe(cte, texto); };
  return objeto;
}

// The family's component is the NFS-e component with its DANFSe report
// linked, and its mail link over the EMAIL family's mail (created before).
TComponenteFamilia CriarNFSe(TFrmVeroRevaruz& janela) {
  auto dono = std::make_shared<TNFSeDoMonitor>();
  dono->SetDANFSE(&dono->VozuNFSeXDANFSeRL1);
  if (auto* mail = janela.Componente<vero::services::TVozuMail>("EMAIL")) {
    dono->Mail = std::make_unique<TMailDFeVozu>(*mail);
    dono->SetMAIL(dono->Mail.get());
  }
  return TComponenteFamilia(dono, static_cast<vero::documents::nfse::TVozuNFSeX*>(dono.get()));
}

// The NFS-e commands have their report set up before a PDF or a mail.
std::unique_ptr<TVozuObjeto> NFSe(TMonitorConfig* config, void* componente) {
  auto& nfse = static_cast<TNFSeDoMonitor&>(*static_cast<vero::documents::nfse::TVozuNFSeX*>(componente));
  auto objeto = std::make_unique<vero::monitor::nfse::TVozuObjetoNFSe>(config, nfse);
  if (config != nullptr)
    objeto->OnConfiguraDANFe = [config, &nfse](bool gerarPDF, const std::string& preview) {
      ConfiguraDANFSe(nfse, *config, gerarPDF, preview);
    };
  objeto->OnSubstituirVariaveis = [&nfse](const std::string& texto) { return SubstituirVariaveisNFSe(nfse, texto); };
  return objeto;
}

// The family's component is the MDF-e component with its DAMDFE, as a
// TVozuMDFe.
TComponenteFamilia CriarMDFe(TFrmVeroRevaruz&) {
  auto dono = std::make_shared<TMDFeDoMonitor>();
  return TComponenteFamilia(dono, static_cast<vero::documents::mdfe::TVozuMDFe*>(dono.get()));
}

// The MDF-e commands have their DAMDFE set up before every print and their
// e-mail texts' variables filled from the loaded manifest.
std::unique_ptr<TVozuObjeto> MDFe(TMonitorConfig* config, void* componente) {
  auto& mdfe = static_cast<TMDFeDoMonitor&>(*static_cast<vero::documents::mdfe::TVozuMDFe*>(componente));
  auto objeto = std::make_unique<vero::monitor::mdfe::TVozuObjetoMDFe>(config, mdfe);
  if (config != nullptr)
    objeto->OnConfiguraDAMDFe = [config, &mdfe](bool gerarPDF) { ConfiguraDAMDFe(mdfe, *config, gerarPDF); };
  objeto->OnSubstituirVariaveis = [&mdfe](const std::string& texto) { return SubstituirVariaveisMDFe(mdfe, texto); };
  return objeto;
}

// The family's component is the BP-e component with its calls and receipt,
// as a TDedoVAd.
// It mails through the EMAIL family's mail (created before); the link is
// freed after the component that holds it.
struct TBPeComMail {
  std::unique_ptr<TMailDFeVozu> Mail;
  vero::monitor::bpe::TBPeDoMonitor BPe;
};

TComponenteFamilia CriarBPe(TFrmVeroRevaruz& janela) {
  auto dono = std::make_shared<TBPeComMail>();
  if (auto* mail = janela.Componente<vero::services::TVozuMail>("EMAIL")) {
    dono->Mail = std::make_unique<TMailDFeVozu>(*mail);
    dono->BPe.SetMAIL(dono->Mail.get());
  }
  return TComponenteFamilia(dono, static_cast<vero::documents::bpe::TDedoVAd*>(&dono->BPe));
}

// The document settings, then the receipt's own: its printer off while it
// takes the POS printer page and the report takes the pages' values, back
// on as it was.
void ConfigurarBPe(void* componente, TFrmVeroRevaruz& janela) {
  auto& bpe = static_cast<vero::monitor::bpe::TBPeDoMonitor&>(*static_cast<vero::documents::bpe::TDedoVAd*>(componente));
  AplicarConfiguracaoBPe(bpe, janela);
  auto& impressora = bpe.PosPrinter();
  const bool ativa = impressora.Device().Ativo();
  impressora.Device().Desativar();
  vero::monitor::nfe::AplicarConfiguracaoPosPrinter(impressora, janela.ValoresPaginas().PosPrinter);
  impressora.SetControlePorta(janela.ValoresPaginas().PosPrinter.ControlePorta);
  vero::monitor::bpe::ConfiguraDABPE(bpe, janela.ValoresPaginas().DFe,
                                     janela.Controles().Obter<TEdit>("edSH_RazaoSocial").Text());
  if (ativa) impressora.Device().Ativar();
}

std::unique_ptr<TVozuObjeto> BPe(TMonitorConfig* config, void* componente) {
  auto& bpe = static_cast<vero::monitor::bpe::TBPeDoMonitor&>(*static_cast<vero::documents::bpe::TDedoVAd*>(componente));
  return std::make_unique<vero::monitor::bpe::TVozuObjetoBPe>(config, bpe);
}

// The family's component is the GNRE component with its calls and its
// guide form, as a TVozuGNRE.
TComponenteFamilia CriarGNRe(TFrmVeroRevaruz&) {
  auto dono = std::make_shared<TGNReDoMonitor>();
  return TComponenteFamilia(dono, static_cast<vero::documents::gnre::TVozuGNRE*>(dono.get()));
}

// The document settings, then the guide form's.
void ConfigurarGNRe(void* componente, TFrmVeroRevaruz& janela) {
  auto& gnre = static_cast<TGNReDoMonitor&>(*static_cast<vero::documents::gnre::TVozuGNRE*>(componente));
  AplicarConfiguracaoGNRe(gnre, janela);
  ConfiguraGNREGuia(gnre, janela.ValoresPaginas().DFe, janela.Controles().Obter<TEdit>("edSH_RazaoSocial").Text());
}

// Test runs shorten the wait after an eSocial sending through
// VERO_TESTE_ESPERA_ESOCIAL_MS.
std::unique_ptr<TVozuObjeto> eSocial(TMonitorConfig* config, void* componente) {
  auto objeto = std::make_unique<vero::monitor::esocial::TVozuObjetoeSocial>(
      config, *static_cast<vero::documents::esocial::TZarpeSocial*>(componente));
  if (const char* espera = std::getenv("VERO_TESTE_ESPERA_ESOCIAL_MS"); espera != nullptr && *espera != '\0') {
    const auto ms = static_cast<uint32_t>(vero::rtl::StrToIntDef(espera, 3000));
    objeto->AguardarEnvio = [ms](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  }
  return objeto;
}

// The EFD-Reinf component gets its calls from the factory the program
// registered (none yet: every call answers that none is associated).
// The component reaches the tax authority through the web-service library,
// which sits above it.
std::unique_ptr<vero::documents::reinf::IReinfServicos> ServicosReinf(vero::documents::reinf::TVozuReinf& reinf) {
  return std::make_unique<vero::documents::reinf::webservices::TWebServices>(reinf);
}

TComponenteFamilia CriarReinf(TFrmVeroRevaruz&) {
  vero::monitor::reinf::RegistrarServicosReinf(&ServicosReinf);
  return vero::monitor::reinf::CriarComponenteReinf();
}

std::unique_ptr<TVozuObjeto> EMail(TMonitorConfig* config, void* componente) {
  return std::make_unique<vero::services::TVozuObjetoEMail>(config, *static_cast<vero::services::TVozuMail*>(componente),
                                                            CarregarIniDeTexto);
}

// The generic object over the window the program registered.
std::unique_ptr<TVozuObjeto> Vozu(TMonitorConfig* config, void*) {
  const TVozuObjetoClass& generica = ObjetoGenerico();
  if (!generica) throw vero::rtl::Exception("Comandos genéricos não registrados");
  return generica(config);
}

// The mail component and the NF-e component's link over it, freed
// together; the family's component is the mail itself.
struct TMailComLigacao {
  vero::services::TVozuMail Mail;
  TMailDFeVozu Ligacao{Mail};
};

TComponenteFamilia CriarMail(TFrmVeroRevaruz& janela) {
  auto dono = std::make_shared<TMailComLigacao>();
  vero::services::TVozuMail& mail = dono->Mail;
  mail.Host = "127.0.0.1";
  mail.Port = "25";
  ConectarEventosEmail(mail, janela);
  // NFE comes first in the table, so its component is there already.
  if (auto* nfe = janela.Componente<vero::documents::nfe::TVozuNFe>("NFE")) nfe->SetMAIL(&dono->Ligacao);
  if (auto* cte = janela.Componente<vero::documents::cte::TViriZIr>("CTE")) cte->SetMAIL(&dono->Ligacao);
  if (auto* mdfe = janela.Componente<vero::documents::mdfe::TVozuMDFe>("MDFE")) mdfe->SetMAIL(&dono->Ligacao);
  // So is the boleto component's, which mails its titles through it.
  if (auto* boleto = janela.Componente<vero::boleto::TVidoZizave>("BOLETO")) boleto->SetMAIL(&dono->Mail);
  return TComponenteFamilia(dono, &dono->Mail);
}

// The boleto component reaches the banks' web services through the
// dispatcher of the layer above it.
TComponenteFamilia CriarBoleto(TFrmVeroRevaruz&) {
  auto boleto = std::make_shared<vero::boleto::TVidoZizave>();
  boleto->FabricaWebService = &vero::boleto::ws::CriarBoletoWS;
  return boleto;
}

TComponenteFamilia CriarIBGE(TFrmVeroRevaruz&) {
  auto ibge = std::make_shared<vero::services::TVozuIBGE>();
  ibge->SetProxyPort("8080");
  ibge->CacheArquivo = "VozuIBGE.txt";
  // The document utilities' city look-ups get a table of their own.
  RegistrarTabelaIBGE(AjustesTabelaIBGE(*ibge));
  return ibge;
}

// The family's component is the SAT component inside its holder, which
// also holds its e-mail link over the EMAIL family's mail (created before).
TComponenteFamilia CriarSAT(TFrmVeroRevaruz& janela) {
  auto dono = CriarComponenteSAT(janela);
  if (auto* mail = janela.Componente<vero::services::TVozuMail>("EMAIL")) {
    dono->Mail = std::make_unique<TMailDFeVozu>(*mail);
    dono->SAT.SetMAIL(dono->Mail.get());
  }
  return TComponenteFamilia(dono, static_cast<vero::documents::sat::TVozuSAT*>(&dono->SAT));
}

// The SAT commands read XML handed over in one line with its escapes.
std::unique_ptr<TVozuObjeto> SAT(TMonitorConfig* config, void* componente) {
  auto& sat = static_cast<TSATDoMonitor&>(*static_cast<vero::documents::sat::TVozuSAT*>(componente));
  auto objeto = std::make_unique<vero::monitor::sat::TVozuObjetoSAT>(config, sat);
  objeto->OnConverteEscapesHex = [](const std::string& texto) { return ConverteEscapesHex(texto); };
  // The window prepares the receipt from its printing page (LigarPaginasSAT).
  return objeto;
}

void DesativarSAT(void* componente) { static_cast<vero::documents::sat::TVozuSAT*>(componente)->DesInicializar(); }

// The fiscal-printer component with the software printer it drives under
// ecfECFVirtual (its memory file in the program's folder) and the RFD it
// feeds, and the window's one Bloco X component the ECF commands sign and
// send with. The partners are the first base, so the component is freed
// first and unlinks from them while they still live.
struct TParceirosECF {
  vero::fiscal_printer::TVozuRFD RFD;
  vero::fiscal_printer::TVozuECFVirtual Virtual;
  vero::documents::blocox::TRivaVivudE BlocoX;
  TEcfBlocoXComponente ComandosBlocoX{BlocoX};
};
struct TECFDoMonitor : TParceirosECF, vero::fiscal_printer::TVozuECF {};

// The family's component is the fiscal-printer component, which the TXT
// channel's two emulations also reach through their translators.
TComponenteFamilia CriarECF(TFrmVeroRevaruz& janela) {
  auto dono = std::make_shared<TECFDoMonitor>();
  auto* componente = static_cast<vero::fiscal_printer::TVozuECF*>(dono.get());
  janela.TradutorBematech = [componente](const std::string& linha) {
    return vero::monitor::ecf::TVozuTradutorBematech(*componente).TraduzLinhaBemafi(linha);
  };
  janela.TradutorDaruma = [componente](const std::string& linha) {
    return vero::monitor::ecf::TVozuTradutorDaruma(*componente).TraduzLinhaDaruma(linha);
  };
  // The RFD signs its files with the software house's key.
  static_cast<TParceirosECF&>(*dono).RFD.SetOnGetKeyRSA([&janela](std::string& chave) { janela.VozuEAD1GetChavePrivada(chave); });
  // So do the component's own signatures (ECF.AssinaArquivo, the PAF files).
  componente->OnPAFGetKeyRSA = [&janela](std::string& chave) { janela.VozuEAD1GetChavePrivada(chave); };
  return TComponenteFamilia(dono, componente);
}

void ConfigurarECF(vero::fiscal_printer::TVozuECF& ecf, TFrmVeroRevaruz& janela) {
  // The component's own RFD() and ECFVirtual() hide the partners' names.
  TParceirosECF& dono = static_cast<TECFDoMonitor&>(ecf);
  vero::monitor::ecf::AplicarConfiguracaoECF(
      ecf, janela.ValoresPaginas().ECF, [&dono] { return &dono.Virtual; },
      [&ecf, &dono, &janela] { vero::monitor::ecf::AplicarConfiguracaoRFD(ecf, dono.RFD, janela.ValoresPaginas().RFD); });
  AplicarConfiguracaoBlocoX(dono.BlocoX, janela);
}

std::unique_ptr<TVozuObjeto> ECF(TMonitorConfig* config, void* componente) {
  auto* ecf = static_cast<vero::fiscal_printer::TVozuECF*>(componente);
  TParceirosECF& dono = static_cast<TECFDoMonitor&>(*ecf);
  return std::make_unique<vero::monitor::ecf::TVozuObjetoECF>(config, *ecf, &dono.ComandosBlocoX);
}


// The cheque layout file's reading is told in the monitor log.
void ConfigurarCHQ(vero::devices::TReviRIV& chq, TFrmVeroRevaruz& janela) {
  AplicarConfiguracaoCHQ(chq, janela.ValoresPaginas().CHQ, [&janela](const std::string& linha) { janela.GravarLog(linha); });
}

using vero::boleto::TVidoZizave;
using vero::devices::TDaruDAR;
using vero::devices::TReviRIV;
using vero::devices::TRiduDOZ;
using vero::devices::TVozuETQ;
using vero::devices::TVozuGAV;
using vero::devices::TVozuLCB;
using vero::devices::TVozuPosPrinter;
using vero::documents::nfe::TVozuNFe;
using vero::services::TDudaRirurizaZEZI;
using vero::services::TVozuGTIN;
using vero::services::TVozuIBGE;
using vero::services::TVozuMail;
using vero::services::TVozuNCMs;
using vero::services::TVozuSedex;
using vero::services::TZaduZEV;
using vero::services::TZevoDavoraduVUZ;

// Creation order is the row order; OrdemLiberacao gives the freeing order.
constexpr TFamiliaComando kFamilias[] = {
    {"VOZU", nullptr, nullptr, nullptr, Vozu, 0},
    {"NFE", CriarNFe, Configurar<TVozuNFe, AplicarConfiguracaoNFe>, nullptr, NFe, 4, true},
    {"CTE", CriarCTe, Configurar<vero::documents::cte::TViriZIr, AplicarConfiguracaoCTe>, nullptr, CTe, 6, true},
    {"MDFE", CriarMDFe, Configurar<vero::documents::mdfe::TVozuMDFe, AplicarConfiguracaoMDFe>, nullptr, MDFe, 3, true},
    {"BOLETO", CriarBoleto,
     ConfigurarSecao<TVidoZizave, &TMonitorConfig::BOLETO, boleto::AplicarConfiguracaoBoleto>, nullptr,
     Objeto<boleto::TVozuObjetoBoleto, TVidoZizave>, 5, true},
    {"ESOCIAL", Criar<vero::documents::esocial::TZarpeSocial>,
     Configurar<vero::documents::esocial::TZarpeSocial, AplicarConfiguracaoeSocial>, nullptr, eSocial, 7, true},
    {"REINF", CriarReinf, Configurar<vero::documents::reinf::TVozuReinf, AplicarConfiguracaoReinf>, nullptr,
     Objeto<vero::monitor::reinf::TVozuObjetoReinf, vero::documents::reinf::TVozuReinf>, 8, true},
    {"BAL", Criar<TRiduDOZ>, ConfigurarSecao<TRiduDOZ, &TMonitorConfig::BAL, AplicarConfiguracaoBAL>,
     Desativar<TRiduDOZ>, Objeto<vero::monitor::TVozuObjetoBAL, TRiduDOZ>, 9},
    {"EMAIL", CriarMail, Configurar<TVozuMail, AplicarConfiguracaoEmail>, nullptr, EMail, 10, true},
    {"CEP", Criar<TZaduZEV>, Configurar<TZaduZEV, AplicarConfiguracaoCEP>, nullptr,
     Objeto<vero::services::TVozuObjetoCEP, TZaduZEV>, 11},
    {"CHQ", Criar<TReviRIV>, Configurar<TReviRIV, ConfigurarCHQ>,
     Desativar<TReviRIV>, Objeto<TVozuObjetoCHQ, TReviRIV>, 12},
    {"GAV", Criar<TVozuGAV>, ConfigurarSecao<TVozuGAV, &TMonitorConfig::GAV, AplicarConfiguracaoGAV>,
     Desativar<TVozuGAV>, Objeto<TVozuObjetoGAV, TVozuGAV>, 13},
    {"IBGE", CriarIBGE, nullptr, nullptr, Objeto<vero::services::TVozuObjetoIBGE, TVozuIBGE>, 14},
    {"NCM", Criar<TVozuNCMs>, Configurar<TVozuNCMs, AplicarConfiguracaoNCM>, nullptr,
     Objeto<vero::services::TVozuObjetoNcm, TVozuNCMs>, 15},
    {"LCB", Criar<TVozuLCB>, ConfigurarSecao<TVozuLCB, &TMonitorConfig::LCB, AplicarConfiguracaoLCB>,
     Desativar<TVozuLCB>, Objeto<vero::monitor::TVozuObjetoLCB, TVozuLCB>, 16},
    {"DIS", Criar<TDaruDAR>, ConfigurarSecao<TDaruDAR, &TMonitorConfig::DIS, AplicarConfiguracaoDIS>,
     Desativar<TDaruDAR>, Objeto<TVozuObjetoDIS, TDaruDAR>, 17},
    {"SEDEX", Criar<TVozuSedex>, Configurar<TVozuSedex, AplicarConfiguracaoSEDEX>, nullptr,
     Objeto<vero::services::TVozuObjetoSedex, TVozuSedex>, 18},
    {"ETQ", Criar<TVozuETQ>, ConfigurarSecao<TVozuETQ, &TMonitorConfig::ETQ, AplicarConfiguracaoETQ>,
     Desativar<TVozuETQ>, Objeto<TVozuObjetoETQ, TVozuETQ>, 19},
    {"CNPJ", Criar<TDudaRirurizaZEZI>, Configurar<TDudaRirurizaZEZI, AplicarConfiguracaoCNPJ>, nullptr,
     Objeto<vero::services::TVozuObjetoConsultaCNPJ, TDudaRirurizaZEZI>, 20, true},
    {"CPF", Criar<TZevoDavoraduVUZ>, nullptr, nullptr, Objeto<vero::services::TVozuObjetoConsultaCPF, TZevoDavoraduVUZ>,
     21, true},
    {"GNRE", CriarGNRe, ConfigurarGNRe, nullptr, Objeto<vero::monitor::gnre::TVozuObjetoGNRe, vero::documents::gnre::TVozuGNRE>,
     22, true},
    {"ESCPOS", Criar<TVozuPosPrinter>, nullptr, Desativar<TVozuPosPrinter>,
     Objeto<TVozuObjetoPosPrinter, TVozuPosPrinter>, 23},
    {"SAT", CriarSAT, Configurar<vero::documents::sat::TVozuSAT, AplicarConfiguracaoSAT>, DesativarSAT, SAT, 1,
     true},
    // The fiscal printer's object is the one family object without hooks.
    {"ECF", CriarECF, Configurar<vero::fiscal_printer::TVozuECF, ConfigurarECF>,
     Desativar<vero::fiscal_printer::TVozuECF>, ECF, 2},
    {"BPE", CriarBPe, ConfigurarBPe, nullptr, BPe, 24, true},
    {"GTIN", Criar<TVozuGTIN>, Configurar<TVozuGTIN, AplicarConfiguracaoGTIN>, nullptr,
     Objeto<vero::services::TVozuObjetoGTIN, TVozuGTIN>, 25},
    {"NFSE", CriarNFSe, Configurar<vero::documents::nfse::TVozuNFSeX, AplicarConfiguracaoNFSe>, nullptr, NFSe, 26,
     true},
    {"EXTRATOAPI", Criar<vero::services::statement::TVozuExtratoAPI>,
     Configurar<vero::services::statement::TVozuExtratoAPI, AplicarConfiguracaoExtratoAPI>, nullptr,
     Objeto<vero::services::TVozuObjetoExtratoAPI, vero::services::statement::TVozuExtratoAPI>, 27},
};

}  // namespace

std::span<const TFamiliaComando> FamiliasComando() { return kFamilias; }

vero::fiscal_printer::TVozuRFD& RFDDaFamiliaECF(void* componente) {
  TParceirosECF& dono = static_cast<TECFDoMonitor&>(*static_cast<vero::fiscal_printer::TVozuECF*>(componente));
  return dono.RFD;
}

bool IniciaComFamiliaDocumento(std::string_view texto) {
  for (const TFamiliaComando& f : kFamilias) {
    if (f.Documento && vero::rtl::StartsText(f.Nome, texto)) return true;
  }
  return false;
}

vero::fiscal_printer::EcfVirtual& VirtualDaFamiliaECF(void* componente) {
  TParceirosECF& dono = static_cast<TECFDoMonitor&>(*static_cast<vero::fiscal_printer::TVozuECF*>(componente));
  return dono.Virtual;
}

}  // namespace vero::monitor
