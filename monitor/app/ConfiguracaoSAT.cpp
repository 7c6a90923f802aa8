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

void NumeroSessaoDoTag(TVozuSAT& sat, int32_t& NumeroSessao) {
  if (sat.Tag != 0) NumeroSessao = sat.Tag;
  sat.Tag = 0;
}

std::shared_ptr<TSATComIntegrador> CriarComponenteSAT(TFrmVeroRevaruz& janela) {
  auto dono = std::make_shared<TSATComIntegrador>();
  TVozuSAT& sat = dono->SAT;
  sat.SetIntegrador(&dono->Integrador);
  TFrmVeroRevaruz* j = &janela;
  // The codes are read from the page at every use.
  sat.OnGetcodigoDeAtivacao = [j](std::string& chave) {
    chave = j->Controles().Obter<TEdit>("edtCodigoAtivacao").Text();
  };
  sat.OnGetsignAC = [j](std::string& chave) { chave = j->Controles().Obter<TEdit>("edtSwHAssinatura").Text(); };
  sat.OnGetNumeroSessao = [&sat](int32_t& numero) { NumeroSessaoDoTag(sat, numero); };
  // The component writes its own file as well.
  sat.OnGravarLog = [j](const std::string& linha, bool& tratado) {
    j->GravarLog(linha);
    tratado = false;
  };
  return dono;
}

void AplicarRecibosSAT(TSATDoMonitor& sat, const TSATExtratoConfig& c) {
  AplicarLeiaute(sat.ExtratoESCPOS, c);
  AplicarLeiaute(sat.ExtratoFortes, c);
  sat.ExtratoESCPOS.ImprimeChaveEmUmaLinha =
      Ordinal(c.ImprimeChaveEmUmaLinha, TAutoSimNao::rNao, TAutoSimNao::rAuto);
}

void AplicarConfiguracaoSAT(TVozuSAT& sat, TFrmVeroRevaruz& janela) {
  const TSATConfig& c = janela.ValoresPaginas().SAT;
  // Only the window's own component carries the two receipts.
  if (&sat == janela.Componente<TVozuSAT>("SAT")) AplicarRecibosSAT(static_cast<TSATDoMonitor&>(sat), c.SATExtrato);
  janela.CopiarPaginasSAT(sat);
  // No page shows the Integrador's folders.
  if (auto* integrador = sat.Integrador()) {
    integrador->SetPastaInput(PathPrograma(c.SATIntegrador.Input));
    integrador->SetPastaOutput(PathPrograma(c.SATIntegrador.Output));
    integrador->SetTimeout(c.SATIntegrador.Timeout);
  }
}

// ---- the SAT pages into the component ----

void TFrmVeroRevaruz::ConfiguraSAT() {
  if (auto* sat = Componente<TVozuSAT>("SAT")) CopiarPaginasSAT(*sat);
}

void TFrmVeroRevaruz::ConfiguraRedeSAT() {
  if (auto* sat = Componente<TVozuSAT>("SAT")) CopiarRedeSAT(*sat);
}

void TFrmVeroRevaruz::CopiarPaginasSAT(TVozuSAT& componente) {
  TVozuSAT* sat = &componente;
  const TControles& k = fControles;

  // The window's own Integrador stays linked: without it the MF-e model
  // could never be chosen. A model change is refused while the device is
  // initialised; the rest of the settings still go in.
  try {
    sat->SetModelo(Ordinal(k.Obter<TComboBox>("cbxModeloSAT").ItemIndex(), TVozuSATModelo::mfe_Integrador_XML,
                           TVozuSATModelo::satNenhum));
  } catch (const std::exception& e) {
    GravarLog(std::string("ALERTA: ") + e.what());
  }
  const std::string log = k.Obter<TEdit>("edSATLog").Text();
  sat->ArqLOG = log.empty() ? std::string() : PathPrograma(log);
  sat->SetNomeDLL(Biblioteca(k.Obter<TEdit>("edNomeDLL").Text()));

  TVozuSATConfig& cfg = sat->Config();
  cfg.ide_numeroCaixa = k.Obter<TSpinEdit>("seNumeroCaixa").Value();
  cfg.ide_tpAmb = Ordinal(k.Obter<TComboBox>("cbxAmbiente").ItemIndex(), conv::TVozuTipoAmbiente::taHomologacao,
                          conv::TVozuTipoAmbiente::taHomologacao);
  cfg.ide_CNPJ = k.Obter<TEdit>("edtSwHCNPJ").Text();
  cfg.emit_CNPJ = k.Obter<TEdit>("edtEmitCNPJ").Text();
  cfg.emit_IE = k.Obter<TEdit>("edtEmitIE").Text();
  cfg.emit_IM = k.Obter<TEdit>("edtEmitIM").Text();
  cfg.emit_cRegTrib = Ordinal(k.Obter<TComboBox>("cbxRegTributario").ItemIndex(), conv::TRegTrib::RTSimplesNacional,
                              conv::TRegTrib::RTRegimeNormal);
  cfg.emit_cRegTribISSQN = Ordinal(k.Obter<TComboBox>("cbxRegTribISSQN").ItemIndex(),
                                   conv::TRegTribISSQN::RTISSNenhum, conv::TRegTribISSQN::RTISSNenhum);
  cfg.emit_indRatISSQN = Ordinal(k.Obter<TComboBox>("cbxIndRatISSQN").ItemIndex(), conv::TindRatISSQN::irNao,
                                 conv::TindRatISSQN::irSim);
  cfg.PaginaDeCodigo = static_cast<uint16_t>(k.Obter<TSpinEdit>("sePagCod").Value());
  cfg.SetEhUTF8(k.Obter<TCheckBox>("cbxUTF8").Checked());
  cfg.infCFe_versaoDadosEnt = k.Obter<TFloatSpinEdit>("sfeVersaoEnt").Value();

  sat->ValidarNumeroSessaoResposta = k.Obter<TCheckBox>("cbxValidarNumeroSessaoResposta").Checked();

  TVozuSATConfigArquivos& arq = sat->ConfigArquivos();
  arq.SetPastaCFeVenda(Pasta(k.Obter<TEdit>("edSATPathArqs").Text(), "Vendas"));
  arq.SetPastaCFeCancelamento(Pasta(k.Obter<TEdit>("edSATPathArqsCanc").Text(), "Cancelamentos"));
  arq.SetPastaEnvio(Pasta(k.Obter<TEdit>("edSATPathArqsEnvio").Text(), "Enviados"));
  arq.SalvarCFe = k.Obter<TCheckBox>("cbxSATSalvarCFe").Checked();
  arq.SalvarCFeCanc = k.Obter<TCheckBox>("cbxSATSalvarCFeCanc").Checked();
  arq.SalvarEnvio = k.Obter<TCheckBox>("cbxSATSalvarEnvio").Checked();
  arq.SepararPorCNPJ = k.Obter<TCheckBox>("cbxSATSepararPorCNPJ").Checked();
  // The month before the day: a day sets the month, no month clears the day.
  arq.SetSepararPorMes(k.Obter<TCheckBox>("cbxSATSepararPorMES").Checked());
  arq.SepararPorAno = k.Obter<TCheckBox>("cbxSATSepararPorANO").Checked();
  arq.SetSepararPorDia(k.Obter<TCheckBox>("cbxSATSepararPorDIA").Checked());
  arq.SepararPorModelo = k.Obter<TCheckBox>("cbxSATSepararPorModelo").Checked();
  arq.PrefixoArqCFe = k.Obter<TEdit>("edSATPrefixoCFe").Text();
  arq.PrefixoArqCFeCanc = k.Obter<TEdit>("edSATPrefixoCFeCanc").Text();

  CopiarRedeSAT(componente);
}

void TFrmVeroRevaruz::CopiarRedeSAT(TVozuSAT& sat) {
  const TControles& k = fControles;
  TRede& r = sat.Rede();
  r.tipoInter = Ordinal(k.Obter<TRadioGroup>("rgRedeTipoInter").ItemIndex(), TTipoInterface::infWIFI,
                        TTipoInterface::infETHE);
  r.SSID = k.Obter<TEdit>("edRedeSSID").Text();
  r.seg = Ordinal(k.Obter<TComboBox>("cbxRedeSeg").ItemIndex(), TSegSemFio::segWPA_ENTERPRISE, TSegSemFio::segNONE);
  r.codigo = k.Obter<TEdit>("edRedeCodigo").Text();
  r.tipoLan = Ordinal(k.Obter<TRadioGroup>("rgRedeTipoLan").ItemIndex(), TTipoLan::lanIPFIX, TTipoLan::lanDHCP);
  r.lanIP = k.Obter<TEdit>("edRedeIP").Text();
  r.lanMask = k.Obter<TEdit>("edRedeMask").Text();
  r.lanGW = k.Obter<TEdit>("edRedeGW").Text();
  r.lanDNS1 = k.Obter<TEdit>("edRedeDNS1").Text();
  r.lanDNS2 = k.Obter<TEdit>("edRedeDNS2").Text();
  r.usuario = k.Obter<TEdit>("edRedeUsuario").Text();
  r.senha = k.Obter<TEdit>("edRedeSenha").Text();
  r.proxy = k.Obter<TComboBox>("cbxRedeProxy").ItemIndex();
  r.proxy_ip = k.Obter<TEdit>("edRedeProxyIP").Text();
  r.proxy_porta = k.Obter<TSpinEdit>("edRedeProxyPorta").Value();
  r.proxy_user = k.Obter<TEdit>("edRedeProxyUser").Text();
  r.proxy_senha = k.Obter<TEdit>("edRedeProxySenha").Text();
}

void TFrmVeroRevaruz::LerRedeSAT() {
  auto* sat = Componente<TVozuSAT>("SAT");
  if (sat == nullptr) return;
  const TRede& r = sat->Rede();
  fControles.Obter<TRadioGroup>("rgRedeTipoInter").SetItemIndex(static_cast<int>(r.tipoInter));
  fControles.Obter<TEdit>("edRedeSSID").SetText(r.SSID);
  fControles.Obter<TComboBox>("cbxRedeSeg").SetItemIndex(static_cast<int>(r.seg));
  fControles.Obter<TEdit>("edRedeCodigo").SetText(r.codigo);
  fControles.Obter<TRadioGroup>("rgRedeTipoLan").SetItemIndex(static_cast<int>(r.tipoLan));
  fControles.Obter<TEdit>("edRedeIP").SetText(r.lanIP);
  fControles.Obter<TEdit>("edRedeMask").SetText(r.lanMask);
  fControles.Obter<TEdit>("edRedeGW").SetText(r.lanGW);
  fControles.Obter<TEdit>("edRedeDNS1").SetText(r.lanDNS1);
  fControles.Obter<TEdit>("edRedeDNS2").SetText(r.lanDNS2);
  fControles.Obter<TEdit>("edRedeUsuario").SetText(r.usuario);
  fControles.Obter<TEdit>("edRedeSenha").SetText(r.senha);
  fControles.Obter<TComboBox>("cbxRedeProxy").SetItemIndex(r.proxy);
  fControles.Obter<TEdit>("edRedeProxyIP").SetText(r.proxy_ip);
  fControles.Obter<TSpinEdit>("edRedeProxyPorta").SetValue(r.proxy_porta);
  fControles.Obter<TEdit>("edRedeProxyUser").SetText(r.proxy_user);
  fControles.Obter<TEdit>("edRedeProxySenha").SetText(r.proxy_senha);
}

}  // namespace vero::monitor
