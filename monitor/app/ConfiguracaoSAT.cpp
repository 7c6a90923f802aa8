#include "monitor/app/ConfiguracaoSAT.h"

#include <exception>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/nfe/ImpressoraPosNFe.h"

namespace vero::monitor {

namespace {

using namespace vero::documents::sat;
namespace conv = vero::documents::VozuDFeConversao;

// An ordinal the store may hold outside the type's values reads as the
// fallback.
template <class E>
E Ordinal(int32_t valor, E ultimo, E fora) {
  return valor >= 0 && valor <= static_cast<int32_t>(ultimo) ? static_cast<E>(valor) : fora;
}

// A relative folder (the defaults are) is the program's.
std::string Pasta(const std::string& base, const char* nome) {
  return vero::foundation::PathInApplication(vero::foundation::PathWithDelim(base) + nome);
}

// A library named with a folder is looked for in the program's folder when
// the folder is relative; a bare name is left to the loader's search.
std::string Biblioteca(const std::string& nome) {
  const std::string n = vero::rtl::Trim(nome);
  return n.find_first_of("/\\") == std::string::npos ? nome : vero::foundation::PathInApplication(n);
}

// The item, EAN, QR-code and logo layout both receipt printers share.
void AplicarLeiaute(TVozuSATExtratoClass& e, const TSATExtratoConfig& c) {
  e.ImprimeDescAcrescItem = c.ImprimeDescAcrescItem;
  e.ImprimeEmUmaLinha = c.ImprimeEmUmaLinha;
  e.ImprimeCodigoEan = c.UsaCodigoEanImpressao;
  e.ImprimeQRCodeLateral = c.QRCodeLateral;
  e.ImprimeLogoLateral = c.LogoLateral;
  e.SetMostraStatus(c.MostrarStatus);
  auto& casas = e.CasasDecimais();
  casas.SetFormato(c.FormatoDecimal == 1 ? vero::documents::TDetFormato::tdetMascara
                                         : vero::documents::TDetFormato::tdetInteger);
  casas.SetqCom(c.ExtratoDecimaisQTD);
  casas.SetvUnCom(c.ExtratoDecimaisValor);
  casas.SetMaskqCom(c.ExtratoMaskQTD);
  casas.SetMaskvUnCom(c.ExtratoMaskValor);
}

}  // namespace

TSATDoMonitor::TSATDoMonitor() {
  ExtratoESCPOS.SetPosPrinter(&PosPrinter);
  // The report form is the receipt printer until a print chooses.
  ExtratoFortes.SetVozuSAT(this);
}

TSATDoMonitor::~TSATDoMonitor() {
  SetExtrato(nullptr);
  ExtratoESCPOS.SetPosPrinter(nullptr);
}

void PrepararImpressaoSAT(TSATDoMonitor& sat, const TMonitorConfig& config, const std::string& impressora,
                          bool gerarPDF) {
  const TSATConfig& c = config.SAT;
  if (c.SATFortes.UsarFortes || gerarPDF) {
    TVozuSATExtratoFortes& e = sat.ExtratoFortes;
    e.SetVozuSAT(&sat);
    e.LarguraBobina = c.SATFortes.Largura;
    e.SetMargemSuperior(c.SATFortes.MargemTopo);
    e.SetMargemInferior(c.SATFortes.MargemFundo);
    e.SetMargemEsquerda(c.SATFortes.MargemEsquerda);
    e.SetMargemDireita(c.SATFortes.MargemDireita);
    e.SetMostraPreview(c.SATFortes.Preview && !gerarPDF);
    AplicarLeiaute(e, c.SATExtrato);
    e.Filtro = gerarPDF ? TVozuSATExtratoFiltro::fiPDF : TVozuSATExtratoFiltro::fiNenhum;
    const std::string logo = vero::rtl::Trim(config.DFe.Geral.LogoMarcaNFCeSAT);
    e.LogoVisible = !logo.empty() && vero::rtl::FileExists(logo);
    if (e.LogoVisible)
      e.PictureLogo().LoadFromFile(logo);
    else
      e.PictureLogo().Clear();
    if (!impressora.empty())
      e.SetImpressora(impressora);
    else if (!c.SATPrinter.Name.empty())
      e.SetImpressora(c.SATPrinter.Name);
    return;
  }
  TVozuSATExtratoESCPOS& e = sat.ExtratoESCPOS;
  e.SetVozuSAT(&sat);
  vero::monitor::nfe::AplicarConfiguracaoPosPrinter(sat.PosPrinter, config.PosPrinter);
  // The window's printer may open its port for each job instead.
  sat.PosPrinter.SetControlePorta(config.PosPrinter.ControlePorta);
  AplicarLeiaute(e, c.SATExtrato);
  e.ImprimeChaveEmUmaLinha = Ordinal(c.SATExtrato.ImprimeChaveEmUmaLinha, TAutoSimNao::rNao, TAutoSimNao::rAuto);
  e.ImprimeQRCode = true;
  e.Filtro = TVozuSATExtratoFiltro::fiNenhum;
  vero::monitor::nfe::AtivarPosPrinter(sat.PosPrinter);
}

void NumeroSessaoDoTag(TVozuSAT& sat, int32_t& NumeroSessao) {
  if (sat.Tag != 0) NumeroSessao = sat.Tag;
  sat.Tag = 0;
}

std::shared_ptr<TSATComIntegrador> CriarComponenteSAT(TFrmVeroRevaruz& janela) {
  auto dono = std::make_shared<TSATComIntegrador>();
  TVozuSAT& sat = dono->SAT;
  sat.SetIntegrador(&dono->Integrador);
  TFrmVeroRevaruz* j = &janela;
  sat.OnGetcodigoDeAtivacao = [j](std::string& chave) { chave = j->Config().SAT.SAT.CodigoAtivacao; };
  sat.OnGetsignAC = [j](std::string& chave) { chave = j->Config().SAT.SATSwH.Assinatura; };
  sat.OnGetNumeroSessao = [&sat](int32_t& numero) { NumeroSessaoDoTag(sat, numero); };
  return dono;
}

void AplicarConfiguracaoSAT(TVozuSAT& sat, TFrmVeroRevaruz& janela) {
  const TSATConfig& c = janela.Config().SAT;
  const TSATDispositivoConfig& d = c.SAT;

  // A model change is refused while the device is initialised; the rest of
  // the settings still go in.
  try {
    sat.SetModelo(Ordinal(d.Modelo, TVozuSATModelo::mfe_Integrador_XML, TVozuSATModelo::satNenhum));
  } catch (const std::exception& e) {
    janela.GravarLog(std::string("ALERTA: ") + e.what());
  }
  sat.ArqLOG = d.ArqLog.empty() ? std::string() : PathPrograma(d.ArqLog);
  sat.SetNomeDLL(Biblioteca(d.NomeDLL));
  sat.ValidarNumeroSessaoResposta = d.ValidarNumeroSessaoResposta;

  TVozuSATConfig& cfg = sat.Config();
  cfg.ide_numeroCaixa = d.NumeroCaixa;
  cfg.ide_tpAmb = Ordinal(d.Ambiente, conv::TVozuTipoAmbiente::taHomologacao, conv::TVozuTipoAmbiente::taHomologacao);
  cfg.ide_CNPJ = c.SATSwH.CNPJ;
  cfg.emit_CNPJ = c.SATEmit.CNPJ;
  cfg.emit_IE = c.SATEmit.IE;
  cfg.emit_IM = c.SATEmit.IM;
  cfg.emit_cRegTrib = Ordinal(c.SATEmit.RegTributario, conv::TRegTrib::RTSimplesNacional, conv::TRegTrib::RTRegimeNormal);
  cfg.emit_cRegTribISSQN = Ordinal(c.SATEmit.RegTribISSQN, conv::TRegTribISSQN::RTISSNenhum,
                                   conv::TRegTribISSQN::RTISSNenhum);
  cfg.emit_indRatISSQN = Ordinal(c.SATEmit.IndRatISSQN, conv::TindRatISSQN::irNao, conv::TindRatISSQN::irSim);
  cfg.PaginaDeCodigo = static_cast<uint16_t>(d.PaginaDeCodigo);
  cfg.infCFe_versaoDadosEnt = d.versaoDadosEnt;

  TVozuSATConfigArquivos& arq = sat.ConfigArquivos();
  arq.SetPastaCFeVenda(Pasta(d.PathCFe, "Vendas"));
  arq.SetPastaCFeCancelamento(Pasta(d.PathCFeCanc, "Cancelamentos"));
  arq.SetPastaEnvio(Pasta(d.PathCFeEnvio, "Enviados"));
  arq.SalvarCFe = d.SalvarCFe;
  arq.SalvarCFeCanc = d.SalvarCFeCanc;
  arq.SalvarEnvio = d.SalvarEnvio;
  arq.SepararPorCNPJ = d.SepararPorCNPJ;
  arq.SepararPorModelo = d.SepararPorModelo;
  arq.SepararPorAno = d.SepararPorANO;
  arq.SetSepararPorMes(d.SepararPorMES);
  arq.SetSepararPorDia(d.SepararPorDIA);
  arq.PrefixoArqCFe = d.PrefixoArqCFe;
  arq.PrefixoArqCFeCanc = d.PrefixoArqCFeCanc;

  const TSATRedeConfig& r = c.SATRede;
  TRede& rede = sat.Rede();
  rede.tipoInter = Ordinal(r.tipoInter, TTipoInterface::infWIFI, TTipoInterface::infETHE);
  rede.tipoLan = Ordinal(r.tipoLan, TTipoLan::lanIPFIX, TTipoLan::lanDHCP);
  rede.SSID = r.SSID;
  rede.seg = Ordinal(r.seg, TSegSemFio::segWPA_ENTERPRISE, TSegSemFio::segNONE);
  rede.codigo = r.codigo;
  rede.lanIP = r.lanIP;
  rede.lanMask = r.lanMask;
  rede.lanGW = r.lanGW;
  rede.lanDNS1 = r.lanDNS1;
  rede.lanDNS2 = r.lanDNS2;
  rede.usuario = r.usuario;
  rede.senha = r.senha;
  rede.proxy = r.proxy;
  rede.proxy_ip = r.proxy_ip;
  rede.proxy_porta = r.proxy_porta;
  rede.proxy_user = r.proxy_user;
  rede.proxy_senha = r.proxy_senha;

  if (auto* integrador = sat.Integrador()) {
    integrador->SetPastaInput(PathPrograma(c.SATIntegrador.Input));
    integrador->SetPastaOutput(PathPrograma(c.SATIntegrador.Output));
    integrador->SetTimeout(c.SATIntegrador.Timeout);
  }
}

}  // namespace vero::monitor
