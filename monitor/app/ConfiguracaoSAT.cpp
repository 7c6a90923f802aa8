#include "monitor/app/ConfiguracaoSAT.h"

#include <exception>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/config/CopiaConfig.h"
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
constexpr TCopiaConfig<TSATExtratoConfig, TVozuSATExtratoClass> kCopiaLeiaute[] = {
    VERO_COPIA_CAMPO(c.ImprimeDescAcrescItem, p.ImprimeDescAcrescItem),
    VERO_COPIA_CAMPO(c.ImprimeEmUmaLinha, p.ImprimeEmUmaLinha),
    VERO_COPIA_CAMPO(c.UsaCodigoEanImpressao, p.ImprimeCodigoEan),
    VERO_COPIA_CAMPO(c.QRCodeLateral, p.ImprimeQRCodeLateral),
    VERO_COPIA_CAMPO(c.LogoLateral, p.ImprimeLogoLateral),
    VERO_COPIA_SET(c.MostrarStatus, p.SetMostraStatus),
    VERO_COPIA_SET(c.ExtratoDecimaisQTD, p.CasasDecimais().SetqCom),
    VERO_COPIA_SET(c.ExtratoDecimaisValor, p.CasasDecimais().SetvUnCom),
    VERO_COPIA_SET(c.ExtratoMaskQTD, p.CasasDecimais().SetMaskqCom),
    VERO_COPIA_SET(c.ExtratoMaskValor, p.CasasDecimais().SetMaskvUnCom),
};

void AplicarLeiaute(TVozuSATExtratoClass& e, const TSATExtratoConfig& c) {
  e.CasasDecimais().SetFormato(c.FormatoDecimal == 1 ? vero::documents::TDetFormato::tdetMascara
                                                     : vero::documents::TDetFormato::tdetInteger);
  CopiarParaComponente(kCopiaLeiaute, c, e);
}

constexpr TCopiaConfig<TSATFortesConfig, TVozuSATExtratoFortes> kCopiaFortes[] = {
    VERO_COPIA_CAMPO(c.Largura, p.LarguraBobina),
    VERO_COPIA_SET(c.MargemTopo, p.SetMargemSuperior),
    VERO_COPIA_SET(c.MargemFundo, p.SetMargemInferior),
    VERO_COPIA_SET(c.MargemEsquerda, p.SetMargemEsquerda),
    VERO_COPIA_SET(c.MargemDireita, p.SetMargemDireita),
};

constexpr TCopiaConfig<TSATConfig, TVozuSAT> kCopiaSAT[] = {
    VERO_COPIA_CAMPO(c.SAT.ValidarNumeroSessaoResposta, p.ValidarNumeroSessaoResposta),
    VERO_COPIA_CAMPO(c.SAT.NumeroCaixa, p.Config().ide_numeroCaixa),
    VERO_COPIA_CAMPO(c.SATSwH.CNPJ, p.Config().ide_CNPJ),
    VERO_COPIA_CAMPO(c.SATEmit.CNPJ, p.Config().emit_CNPJ),
    VERO_COPIA_CAMPO(c.SATEmit.IE, p.Config().emit_IE),
    VERO_COPIA_CAMPO(c.SATEmit.IM, p.Config().emit_IM),
    VERO_COPIA_CAMPO(c.SAT.versaoDadosEnt, p.Config().infCFe_versaoDadosEnt),
    VERO_COPIA_CAMPO(c.SAT.SalvarCFe, p.ConfigArquivos().SalvarCFe),
    VERO_COPIA_CAMPO(c.SAT.SalvarCFeCanc, p.ConfigArquivos().SalvarCFeCanc),
    VERO_COPIA_CAMPO(c.SAT.SalvarEnvio, p.ConfigArquivos().SalvarEnvio),
    VERO_COPIA_CAMPO(c.SAT.SepararPorCNPJ, p.ConfigArquivos().SepararPorCNPJ),
    VERO_COPIA_CAMPO(c.SAT.SepararPorModelo, p.ConfigArquivos().SepararPorModelo),
    VERO_COPIA_CAMPO(c.SAT.SepararPorANO, p.ConfigArquivos().SepararPorAno),
    // The month before the day: a day sets the month, no month clears the day.
    VERO_COPIA_SET(c.SAT.SepararPorMES, p.ConfigArquivos().SetSepararPorMes),
    VERO_COPIA_SET(c.SAT.SepararPorDIA, p.ConfigArquivos().SetSepararPorDia),
    VERO_COPIA_CAMPO(c.SAT.PrefixoArqCFe, p.ConfigArquivos().PrefixoArqCFe),
    VERO_COPIA_CAMPO(c.SAT.PrefixoArqCFeCanc, p.ConfigArquivos().PrefixoArqCFeCanc),
    VERO_COPIA_CAMPO(c.SATRede.SSID, p.Rede().SSID),
    VERO_COPIA_CAMPO(c.SATRede.codigo, p.Rede().codigo),
    VERO_COPIA_CAMPO(c.SATRede.lanIP, p.Rede().lanIP),
    VERO_COPIA_CAMPO(c.SATRede.lanMask, p.Rede().lanMask),
    VERO_COPIA_CAMPO(c.SATRede.lanGW, p.Rede().lanGW),
    VERO_COPIA_CAMPO(c.SATRede.lanDNS1, p.Rede().lanDNS1),
    VERO_COPIA_CAMPO(c.SATRede.lanDNS2, p.Rede().lanDNS2),
    VERO_COPIA_CAMPO(c.SATRede.usuario, p.Rede().usuario),
    VERO_COPIA_CAMPO(c.SATRede.senha, p.Rede().senha),
    VERO_COPIA_CAMPO(c.SATRede.proxy, p.Rede().proxy),
    VERO_COPIA_CAMPO(c.SATRede.proxy_ip, p.Rede().proxy_ip),
    VERO_COPIA_CAMPO(c.SATRede.proxy_porta, p.Rede().proxy_porta),
    VERO_COPIA_CAMPO(c.SATRede.proxy_user, p.Rede().proxy_user),
    VERO_COPIA_CAMPO(c.SATRede.proxy_senha, p.Rede().proxy_senha),
};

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
    CopiarParaComponente(kCopiaFortes, c.SATFortes, e);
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
  const TSATConfig& c = janela.ValoresPaginas().SAT;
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
  CopiarParaComponente(kCopiaSAT, c, sat);

  TVozuSATConfig& cfg = sat.Config();
  cfg.ide_tpAmb = Ordinal(d.Ambiente, conv::TVozuTipoAmbiente::taHomologacao, conv::TVozuTipoAmbiente::taHomologacao);
  cfg.emit_cRegTrib = Ordinal(c.SATEmit.RegTributario, conv::TRegTrib::RTSimplesNacional, conv::TRegTrib::RTRegimeNormal);
  cfg.emit_cRegTribISSQN = Ordinal(c.SATEmit.RegTribISSQN, conv::TRegTribISSQN::RTISSNenhum,
                                   conv::TRegTribISSQN::RTISSNenhum);
  cfg.emit_indRatISSQN = Ordinal(c.SATEmit.IndRatISSQN, conv::TindRatISSQN::irNao, conv::TindRatISSQN::irSim);
  cfg.PaginaDeCodigo = static_cast<uint16_t>(d.PaginaDeCodigo);

  TVozuSATConfigArquivos& arq = sat.ConfigArquivos();
  arq.SetPastaCFeVenda(Pasta(d.PathCFe, "Vendas"));
  arq.SetPastaCFeCancelamento(Pasta(d.PathCFeCanc, "Cancelamentos"));
  arq.SetPastaEnvio(Pasta(d.PathCFeEnvio, "Enviados"));

  const TSATRedeConfig& r = c.SATRede;
  TRede& rede = sat.Rede();
  rede.tipoInter = Ordinal(r.tipoInter, TTipoInterface::infWIFI, TTipoInterface::infETHE);
  rede.tipoLan = Ordinal(r.tipoLan, TTipoLan::lanIPFIX, TTipoLan::lanDHCP);
  rede.seg = Ordinal(r.seg, TSegSemFio::segWPA_ENTERPRISE, TSegSemFio::segNONE);

  if (auto* integrador = sat.Integrador()) {
    integrador->SetPastaInput(PathPrograma(c.SATIntegrador.Input));
    integrador->SetPastaOutput(PathPrograma(c.SATIntegrador.Output));
    integrador->SetTimeout(c.SATIntegrador.Timeout);
  }
}

}  // namespace vero::monitor
