// The document pages' field handlers: the CNPJ mask of the accountant,
// dependent enabling, the certificate fields kept exclusive, the library
// and time-zone choices pushed into every document family, and the wiring
// of the pages' controls to them.

#include <functional>
#include <string>

#include "documents/bpe/VozuBPe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/ArquivosConf.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/cte/ViriZIr.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/reinf/VozuReinf.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"
#include "foundation/validation/VozuValidador.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/paginas/Paginas.h"
#include "services/gtin/VozuGTIN.h"

namespace vero::monitor {

namespace {

using vero::documents::TConfiguracoes;
using TAcaoConfiguracao = std::function<void(TConfiguracoes&)>;

template <class T>
void NaFamilia(const TFrmVeroRevaruz& janela, std::string_view familia, const TAcaoConfiguracao& acao) {
  if (auto* componente = janela.Componente<T>(familia)) acao(componente->Configuracoes());
}

// Every document family in the order the pages push them (Bloco X sits
// inside the fiscal-printer family and takes its settings at each load).
void NasFamiliasDFe(const TFrmVeroRevaruz& janela, const TAcaoConfiguracao& acao) {
  NaFamilia<vero::documents::nfe::TVozuNFe>(janela, "NFE", acao);
  NaFamilia<vero::documents::cte::TViriZIr>(janela, "CTE", acao);
  NaFamilia<vero::documents::mdfe::TVozuMDFe>(janela, "MDFE", acao);
  NaFamilia<vero::documents::gnre::TVozuGNRE>(janela, "GNRE", acao);
  NaFamilia<vero::documents::esocial::TZarpeSocial>(janela, "ESOCIAL", acao);
  NaFamilia<vero::documents::reinf::TVozuReinf>(janela, "REINF", acao);
  NaFamilia<vero::documents::bpe::TDedoVAd>(janela, "BPE", acao);
  NaFamilia<vero::services::TVozuGTIN>(janela, "GTIN", acao);
  NaFamilia<vero::documents::nfse::TVozuNFSeX>(janela, "NFSE", acao);
}

constexpr const char* kMascaraCNPJ = "**.***.***/****-**";

// A library choice into every family; whatever happened, the combos then
// show what the components took.
void AlterarBibliotecaSSL(TFrmVeroRevaruz& janela, std::string_view combo,
                          const std::function<void(TConfiguracoes&, int)>& definir) {
  const int indice = janela.Controles().Obter<TComboBox>(combo).ItemIndex();
  try {
    if (indice != -1) NasFamiliasDFe(janela, [&](TConfiguracoes& conf) { definir(conf, indice); });
  } catch (...) {
    janela.AtualizaSSLLibsCombo();
    throw;
  }
  janela.AtualizaSSLLibsCombo();
}

}  // namespace

void TFrmVeroRevaruz::edtCNPJContadorKeyPress(char& Key) {
  if ((Key < '0' || Key > '9') && Key != 8) Key = 0;
}

void TFrmVeroRevaruz::edtCNPJContadorChange() {
  auto& edit = fControles.Obter<TEdit>("edtCNPJContador");
  if (edit.Text().size() > 2) {
    edit.SetText(vero::foundation::FormatarMascaraDinamica(vero::foundation::OnlyCPFCNPJAlphaNum(edit.Text()),
                                                           kMascaraCNPJ));
  }
  fControles.Obter<TImage>("imgErrCNPJ")
      .SetVisible(edit.Text().size() >= 2 && !vero::foundation::ValidarCNPJ(edit.Text()).empty());
}

void TFrmVeroRevaruz::cbLogCompClick() {
  fControles.Obter<TEdit>("gbLogComp").SetEnabled(cbLogComp.Checked());
  if (cbLogComp.Checked() && edLogComp.Text().empty()) edLogComp.SetText("LOG_NFE.TXT");
}

void TFrmVeroRevaruz::ckSalvarClick() {
  const bool salvar = fControles.Obter<TCheckBox>("ckSalvar").Checked();
  fControles.Obter<TEdit>("edtPathLogs").SetEnabled(salvar);
  fControles.Obter<TButton>("sbPathSalvar").SetEnabled(salvar);
}

void TFrmVeroRevaruz::cbxPastaMensalClick() { cbxEmissaoPathNFe.SetEnabled(cbxPastaMensal.Checked()); }

void TFrmVeroRevaruz::cbxSalvarArqsChange() { AtualizarOpcoesSalvar(); }

void TFrmVeroRevaruz::cbxSepararPorCNPJChange() {
  const bool separar = fControles.Obter<TCheckBox>("cbxSepararPorCNPJ").Checked();
  auto definir = [separar](TConfiguracoes& conf) { conf.Arquivos().SetSepararPorCNPJ(separar); };
  NaFamilia<vero::documents::nfe::TVozuNFe>(*this, "NFE", definir);
  NaFamilia<vero::documents::cte::TViriZIr>(*this, "CTE", definir);
  NaFamilia<vero::documents::mdfe::TVozuMDFe>(*this, "MDFE", definir);
  NaFamilia<vero::documents::bpe::TDedoVAd>(*this, "BPE", definir);
  NaFamilia<vero::documents::nfse::TVozuNFSeX>(*this, "NFSE", definir);
}

void TFrmVeroRevaruz::cbxImpDescPorcChange() {
  auto& valLiq = fControles.Obter<TCheckBox>("cbxImpValLiq");
  valLiq.SetEnabled(!fControles.Obter<TCheckBox>("cbxImpDescPorc").Checked());
  if (!valLiq.Enabled()) valLiq.SetChecked(false);
}

void TFrmVeroRevaruz::cbxExibeResumoChange() { AtualizaResumoCanhoto(); }

void TFrmVeroRevaruz::AtualizaResumoCanhoto() {
  const bool resumo = fControles.Obter<TCheckBox>("cbxExibeResumo").Checked();
  fControles.Obter<TLabel>("lblMsgCanhoto").SetEnabled(resumo);
  fControles.Obter<TEdit>("edtMsgResumoCanhoto").SetEnabled(resumo);
}

void TFrmVeroRevaruz::cbSSLLibChange() {
  AlterarBibliotecaSSL(*this, "cbSSLLib", [](TConfiguracoes& c, int i) {
    c.Geral().SetSSLLib(static_cast<vero::documents::TSSLLib>(i));
  });
}

void TFrmVeroRevaruz::cbCryptLibChange() {
  AlterarBibliotecaSSL(*this, "cbCryptLib", [](TConfiguracoes& c, int i) {
    c.Geral().SetSSLCryptLib(static_cast<vero::documents::TSSLCryptLib>(i));
  });
}

void TFrmVeroRevaruz::cbHttpLibChange() {
  AlterarBibliotecaSSL(*this, "cbHttpLib", [](TConfiguracoes& c, int i) {
    c.Geral().SetSSLHttpLib(static_cast<vero::documents::TSSLHttpLib>(i));
  });
}

void TFrmVeroRevaruz::cbXMLSignLibChange() {
  AlterarBibliotecaSSL(*this, "cbXMLSignLib", [](TConfiguracoes& c, int i) {
    c.Geral().SetSSLXmlSignLib(static_cast<vero::documents::TSSLXmlSignLib>(i));
  });
}

void TFrmVeroRevaruz::AtualizaSSLLibsCombo() {
  // What the combos are given here is no choice of the user's: their
  // handlers must not push it back.
  const bool antes = fAtualizandoSSLLibs;
  fAtualizandoSSLLibs = true;
  auto mostrar = [this](std::string_view combo, std::string_view marca, int indice) {
    fControles.Obter<TComboBox>(combo).SetItemIndex(indice);
    fControles.Obter<TImage>(marca).SetVisible(indice <= 0);
  };
  try {
    const vero::documents::TGeralConf& geral = NFe().Configuracoes().Geral();
    mostrar("cbSSLLib", "imgErrSSLLib", static_cast<int>(geral.SSLLib()));
    mostrar("cbCryptLib", "imgErrCryptLib", static_cast<int>(geral.SSLCryptLib()));
    mostrar("cbHttpLib", "imgErrHttpLib", static_cast<int>(geral.SSLHttpLib()));
    mostrar("cbXMLSignLib", "imgErrXmlSignLib", static_cast<int>(geral.SSLXmlSignLib()));
    fControles.Obter<TComboBox>("cbSSLType")
        .SetEnabled(geral.SSLHttpLib() == vero::documents::TSSLHttpLib::httpWinHttp ||
                    geral.SSLHttpLib() == vero::documents::TSSLHttpLib::httpOpenSSL);
  } catch (...) {
    fAtualizandoSSLLibs = antes;
    throw;
  }
  fAtualizandoSSLLibs = antes;
  ValidarCertificado();
}

void TFrmVeroRevaruz::cbxTimeZoneModeChange() {
  auto& fuso = fControles.Obter<TEdit>("edTimeZoneStr");
  const int modo = fControles.Obter<TComboBox>("cbxTimeZoneMode").ItemIndex();
  vero::foundation::TTimeZoneConf& conf = NFe().Configuracoes().WebServices().TimeZoneConf();
  if (!fuso.Text().empty()) conf.SetTimeZoneStr(fuso.Text());
  if (modo >= 0 && modo <= static_cast<int>(vero::foundation::TTimeZoneModoDeteccao::tzManual))
    conf.SetModoDeteccao(static_cast<vero::foundation::TTimeZoneModoDeteccao>(modo));
  fuso.SetText(conf.TimeZoneStr());
  fuso.SetEnabled(conf.ModoDeteccao() == vero::foundation::TTimeZoneModoDeteccao::tzManual);
  auto* nfe = Componente<vero::documents::nfe::TVozuNFe>("NFE");
  NasFamiliasDFe(*this, [&](TConfiguracoes& c) {
    if (&c != &nfe->Configuracoes()) c.WebServices().TimeZoneConf().Assign(conf);
  });
}

void TFrmVeroRevaruz::edTimeZoneStrEditingDone() {
  auto& fuso = fControles.Obter<TEdit>("edTimeZoneStr");
  vero::foundation::TTimeZoneConf& conf = NFe().Configuracoes().WebServices().TimeZoneConf();
  try {
    conf.SetTimeZoneStr(fuso.Text());
  } catch (...) {
    fuso.SetText(conf.TimeZoneStr());
    throw;
  }
  fuso.SetText(conf.TimeZoneStr());
}

void TFrmVeroRevaruz::edtArquivoPFXChange() {
  if (!fControles.Obter<TEdit>("edtArquivoPFX").Text().empty()) fControles.Obter<TEdit>("edtNumeroSerie").SetText("");
  ValidarCertificado();
}

void TFrmVeroRevaruz::edtURLPFXChange() {
  if (!fControles.Obter<TEdit>("edtURLPFX").Text().empty()) {
    fControles.Obter<TEdit>("edtNumeroSerie").SetText("");
    auto& pfx = fControles.Obter<TEdit>("edtArquivoPFX");
    if (pfx.Text().empty()) pfx.SetText("CertA1.pfx");
  }
  ValidarCertificado();
}

void TFrmVeroRevaruz::edtNumeroSerieChange() {
  if (!fControles.Obter<TEdit>("edtNumeroSerie").Text().empty()) {
    fControles.Obter<TEdit>("edtURLPFX").SetText("");
    fControles.Obter<TEdit>("edtArquivoPFX").SetText("");
  }
  ValidarCertificado();
}

void TFrmVeroRevaruz::edtPathSchemasDFeChange() { ValidarWebService(); }

void TFrmVeroRevaruz::cbUFChange() { ValidarWebService(); }

void TFrmVeroRevaruz::edtIdTokenChange() {
  fControles.Obter<TImage>("imgErrTokenID").SetVisible(fControles.Obter<TEdit>("edtIdToken").Text().empty());
}

void TFrmVeroRevaruz::edtTokenChange() {
  fControles.Obter<TImage>("imgErrTokenCSC").SetVisible(fControles.Obter<TEdit>("edtToken").Text().empty());
}

void TFrmVeroRevaruz::LigarPaginasDocumentos() {
  // A handler that raises leaves its message in the log, as the
  // application's exception handler does for every event.
  auto aoMudar = [this](std::string_view nome, void (TFrmVeroRevaruz::*handler)()) {
    fControles.Encontrar(nome)->OnChange = [this, handler](TControle*) {
      try {
        (this->*handler)();
      } catch (...) {
        ApplicationProperties1Exception(std::current_exception());
      }
    };
  };
  // The library choices act only on a change the components do not hold
  // yet, and not while AtualizaSSLLibsCombo shows what they hold.
  auto aoMudarBiblioteca = [this](std::string_view nome, void (TFrmVeroRevaruz::*handler)(),
                                  int (*atual)(const vero::documents::TGeralConf&)) {
    auto& combo = fControles.Obter<TComboBox>(nome);
    combo.OnChange = [this, handler, atual, &combo](TControle*) {
      if (fAtualizandoSSLLibs || combo.ItemIndex() == atual(NFe().Configuracoes().Geral())) return;
      try {
        (this->*handler)();
      } catch (...) {
        ApplicationProperties1Exception(std::current_exception());
      }
    };
  };

  aoMudar("edtCNPJContador", &TFrmVeroRevaruz::edtCNPJContadorChange);
  fControles.Obter<TEdit>("edtCNPJContador").OnKeyPress = [this](TControle*, char& tecla) {
    edtCNPJContadorKeyPress(tecla);
  };
  aoMudar("cbLogComp", &TFrmVeroRevaruz::cbLogCompClick);
  aoMudar("ckSalvar", &TFrmVeroRevaruz::ckSalvarClick);
  aoMudar("cbxPastaMensal", &TFrmVeroRevaruz::cbxPastaMensalClick);
  aoMudar("cbxSalvarArqs", &TFrmVeroRevaruz::cbxSalvarArqsChange);
  aoMudar("cbxSepararPorCNPJ", &TFrmVeroRevaruz::cbxSepararPorCNPJChange);
  aoMudar("cbxImpDescPorc", &TFrmVeroRevaruz::cbxImpDescPorcChange);
  aoMudar("cbxExibeResumo", &TFrmVeroRevaruz::cbxExibeResumoChange);
  aoMudar("cbxTimeZoneMode", &TFrmVeroRevaruz::cbxTimeZoneModeChange);
  aoMudar("edtArquivoPFX", &TFrmVeroRevaruz::edtArquivoPFXChange);
  aoMudar("edtURLPFX", &TFrmVeroRevaruz::edtURLPFXChange);
  aoMudar("edtNumeroSerie", &TFrmVeroRevaruz::edtNumeroSerieChange);
  aoMudar("edtPathSchemasDFe", &TFrmVeroRevaruz::edtPathSchemasDFeChange);
  aoMudar("cbUF", &TFrmVeroRevaruz::cbUFChange);
  aoMudar("edtIdToken", &TFrmVeroRevaruz::edtIdTokenChange);
  aoMudar("edtToken", &TFrmVeroRevaruz::edtTokenChange);
  aoMudarBiblioteca("cbSSLLib", &TFrmVeroRevaruz::cbSSLLibChange,
                    [](const vero::documents::TGeralConf& g) { return static_cast<int>(g.SSLLib()); });
  aoMudarBiblioteca("cbCryptLib", &TFrmVeroRevaruz::cbCryptLibChange,
                    [](const vero::documents::TGeralConf& g) { return static_cast<int>(g.SSLCryptLib()); });
  aoMudarBiblioteca("cbHttpLib", &TFrmVeroRevaruz::cbHttpLibChange,
                    [](const vero::documents::TGeralConf& g) { return static_cast<int>(g.SSLHttpLib()); });
  aoMudarBiblioteca("cbXMLSignLib", &TFrmVeroRevaruz::cbXMLSignLibChange,
                    [](const vero::documents::TGeralConf& g) { return static_cast<int>(g.SSLXmlSignLib()); });

  LigarSeletoresArquivo();

  // The marks and enabled states as the empty pages call for them.
  edtCNPJContadorChange();
  cbLogCompClick();
  ckSalvarClick();
  cbxPastaMensalClick();
  cbxImpDescPorcChange();
  AtualizaResumoCanhoto();
  edtIdTokenChange();
  edtTokenChange();
  for (std::string_view marca : {"imgErrSSLLib", "imgErrCryptLib", "imgErrHttpLib", "imgErrXmlSignLib"})
    fControles.Obter<TImage>(marca).SetVisible(false);
}

}  // namespace vero::monitor
