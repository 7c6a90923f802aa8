// The pages back into the store and its file. Every check that can refuse
// the save runs before anything is written, so a refusal leaves the file,
// "swh.ini" and the pages' other edits as they were.

#include "monitor/app/GravarConfiguracao.h"

#include <algorithm>
#include <exception>
#include <set>
#include <span>
#include <vector>

#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/scale/RiduDOZ.h"
#include "documents/sat/VozuSAT.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"
#include "monitor/app/ConfiguracaoSAT.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/config/ArquivoSoftwareHouse.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using vero::rtl::StrToIntDef;

constexpr std::string_view kMarcaSenha = "LEZRVYHA";

std::string Texto(const TControles& k, std::string_view nome) {
  const TControle* c = k.Encontrar(nome);
  if (auto* e = dynamic_cast<const TEdit*>(c)) return e->Text();
  if (auto* cb = dynamic_cast<const TComboBox*>(c)) return cb->Text();
  if (auto* m = dynamic_cast<const TMemo*>(c)) return m->Text();
  return {};
}

int Item(const TControles& k, std::string_view nome) {
  const TControle* c = k.Encontrar(nome);
  if (auto* cb = dynamic_cast<const TComboBox*>(c)) return cb->ItemIndex();
  if (auto* rg = dynamic_cast<const TRadioGroup*>(c)) return rg->ItemIndex();
  return -1;
}

double Real(const TControles& k, std::string_view nome, double padrao) {
  return vero::rtl::StrToFloatDef(Texto(k, nome), padrao);
}

// Where the save reads a page otherwise than the key map's plain pairs.
// Each applies only while the key map shows the key and the page has the
// control: a key no page shows keeps what the store holds.
struct TRegraGravacao {
  std::string_view Secao;
  std::string_view Chave;
  std::string_view Controle;
  void (*Gravar)(TMonitorConfig& c, const TControles& k);
};

constexpr TRegraGravacao kRegras[] = {
    {"VeroRevaruz", "TCP_Porta", "edPortaTCP",
     [](TMonitorConfig& c, const TControles& k) { c.VeroRevaruz.TCP_Porta = StrToIntDef(Texto(k, "edPortaTCP"), 3434); }},
    {"VeroRevaruz", "TCP_TimeOut", "edTimeOutTCP",
     [](TMonitorConfig& c, const TControles& k) {
       c.VeroRevaruz.TCP_TimeOut = StrToIntDef(Texto(k, "edTimeOutTCP"), 10000);
     }},
    // A watched folder is kept with its delimiter.
    {"VeroRevaruz", "TXT_Entrada", "edEntTXT",
     [](TMonitorConfig& c, const TControles& k) {
       if (k.Obter<TCheckBox>("cbMonitorarPasta").Checked())
         c.VeroRevaruz.TXT_Entrada = vero::foundation::PathWithDelim(Texto(k, "edEntTXT"));
     }},
    {"VeroRevaruz", "TXT_Saida", "edSaiTXT",
     [](TMonitorConfig& c, const TControles& k) {
       if (k.Obter<TCheckBox>("cbMonitorarPasta").Checked())
         c.VeroRevaruz.TXT_Saida = vero::foundation::PathWithDelim(Texto(k, "edSaiTXT"));
     }},
    {"ECF", "Modelo", "cbECFModelo",
     [](TMonitorConfig& c, const TControles& k) { c.ECF.Modelo = std::max(0, Item(k, "cbECFModelo") - 1); }},
    {"ETQ", "Temperatura", "eTemperatura",
     [](TMonitorConfig& c, const TControles& k) { c.ETQ.Temperatura = StrToIntDef(Texto(k, "eTemperatura"), 10); }},
    {"ETQ", "Velocidade", "eVelocidade",
     [](TMonitorConfig& c, const TControles& k) { c.ETQ.Velocidade = StrToIntDef(Texto(k, "eVelocidade"), -1); }},
    {"ETQ", "MargemEsquerda", "eMargemEsquerda",
     [](TMonitorConfig& c, const TControles& k) {
       c.ETQ.MargemEsquerda = StrToIntDef(Texto(k, "eMargemEsquerda"), 10);
     }},
    {"ETQ", "Copias", "eCopias",
     [](TMonitorConfig& c, const TControles& k) { c.ETQ.Copias = StrToIntDef(Texto(k, "eCopias"), 1); }},
    {"ETQ", "Avanco", "eAvanco",
     [](TMonitorConfig& c, const TControles& k) { c.ETQ.Avanco = StrToIntDef(Texto(k, "eAvanco"), 0); }},
    {"TC", "TCP_Porta", "edTCPort",
     [](TMonitorConfig& c, const TControles& k) { c.TC.TCP_Porta = StrToIntDef(Texto(k, "edTCPort"), 6500); }},
    {"NFSe", "CodigoMunicipio", "edtCodigoCidade",
     [](TMonitorConfig& c, const TControles& k) {
       c.NFSe.CodigoMunicipio = StrToIntDef(Texto(k, "edtCodigoCidade"), 0);
     }},
    {"DANFE", "TextoResumoCanhoto", "edtMsgResumoCanhoto",
     [](TMonitorConfig& c, const TControles& k) {
       c.DFe.DANFE.TextoResumoCanhoto = vero::rtl::Trim(Texto(k, "edtMsgResumoCanhoto"));
     }},
};

// The boleto page's own readings, after its plain pairs.
constexpr TRegraGravacao kRegrasBoleto[] = {
    {"BOLETO", "CNPJCPF", "edtBOLCNPJ",
     [](TMonitorConfig& c, const TControles& k) {
       const std::string t = Texto(k, "edtBOLCNPJ");
       c.BOLETO.CNPJCPF = vero::foundation::OnlyCPFCNPJAlphaNum(t).empty() ? std::string() : t;
     }},
    {"BOLETO", "CEP", "edtBOLCEP",
     [](TMonitorConfig& c, const TControles& k) {
       const std::string t = Texto(k, "edtBOLCEP");
       c.BOLETO.CEP = vero::foundation::OnlyNumber(t).empty() ? std::string() : t;
     }},
    {"BOLETO", "CodCidade", "edtBOLCodCidade",
     [](TMonitorConfig& c, const TControles& k) {
       c.BOLETO.CodCidade = std::max(0, StrToIntDef(Texto(k, "edtBOLCodCidade"), 0));
     }},
    {"BOLETO", "RespEmis", "cbxBOLEmissao",
     [](TMonitorConfig& c, const TControles& k) { c.BOLETO.RespEmis = std::max(0, Item(k, "cbxBOLEmissao")); }},
    {"BOLETO", "CNAB", "cbxCNAB",
     [](TMonitorConfig& c, const TControles& k) { c.BOLETO.CNAB = Item(k, "cbxCNAB") == 0 ? 1 : 0; }},
    {"BOLETO", "DirLogos", "deBOLDirLogo",
     [](TMonitorConfig& c, const TControles& k) {
       c.BOLETO.DirLogos = vero::foundation::PathWithoutDelim(Texto(k, "deBOLDirLogo"));
     }},
    {"BOLETO", "DirArquivoBoleto", "deBOLDirArquivo",
     [](TMonitorConfig& c, const TControles& k) {
       c.BOLETO.DirArquivoBoleto = vero::foundation::PathWithoutDelim(Texto(k, "deBOLDirArquivo"));
     }},
    {"BOLETO", "DirArquivoRemessa", "deBolDirRemessa",
     [](TMonitorConfig& c, const TControles& k) {
       c.BOLETO.DirArquivoRemessa = vero::foundation::PathWithoutDelim(Texto(k, "deBolDirRemessa"));
     }},
    {"BOLETO", "DirArquivoRetorno", "deBolDirRetorno",
     [](TMonitorConfig& c, const TControles& k) {
       c.BOLETO.DirArquivoRetorno = vero::foundation::PathWithoutDelim(Texto(k, "deBolDirRetorno"));
     }},
    {"BOLETO", "NomeArquivoBoleto", "edNomeArquivo",
     [](TMonitorConfig& c, const TControles& k) {
       c.BOLETO.NomeArquivoBoleto = vero::rtl::Trim(Texto(k, "edNomeArquivo"));
     }},
    {"BOLETO", "MargemInferior", "edtBolMargemInferior",
     [](TMonitorConfig& c, const TControles& k) { c.BOLETO.MargemInferior = Real(k, "edtBolMargemInferior", 0); }},
    {"BOLETO", "MargemSuperior", "edtBolMargemSuperior",
     [](TMonitorConfig& c, const TControles& k) { c.BOLETO.MargemSuperior = Real(k, "edtBolMargemSuperior", 0); }},
    {"BOLETO", "MargemEsquerda", "edtBolMargemEsquerda",
     [](TMonitorConfig& c, const TControles& k) { c.BOLETO.MargemEsquerda = Real(k, "edtBolMargemEsquerda", 0); }},
    {"BOLETO", "MargemDireita", "edtBolMargemDireita",
     [](TMonitorConfig& c, const TControles& k) { c.BOLETO.MargemDireita = Real(k, "edtBolMargemDireita", 0); }},
    {"BOLETO", "PathGravarRegistro", "edtPathLogBoleto",
     [](TMonitorConfig& c, const TControles& k) {
       c.BOLETO.PathGravarRegistro = vero::foundation::PathWithDelim(Texto(k, "edtPathLogBoleto"));
     }},
    {"BOLETO", "NomeArquivoLog", "edtArquivoLogBoleto",
     [](TMonitorConfig& c, const TControles& k) {
       c.BOLETO.NomeArquivoLog = vero::rtl::ExtractFileName(Texto(k, "edtArquivoLogBoleto"));
     }},
    {"BOLETO", "EmailMensagemBoleto", "edtBOLEmailMensagem",
     [](TMonitorConfig& c, const TControles& k) {
       c.BOLETO.EmailMensagemBoleto = vero::foundation::BinaryStringToString(Texto(k, "edtBOLEmailMensagem"));
     }},
    {"BOLETO", "Ambiente", "rgTipoAmbBoleto",
     [](TMonitorConfig& c, const TControles& k) { c.BOLETO.Ambiente = Item(k, "rgTipoAmbBoleto"); }},
};

bool NaPagina(const TControles& k, const TRegraGravacao& r) {
  if (k.Encontrar(r.Controle) == nullptr) return false;
  for (const TMapaChave* e : EntradasDaSecao(r.Secao)) {
    if (e->Chave == r.Chave) return true;
  }
  return false;
}

void Aplicar(std::span<const TRegraGravacao> regras, TMonitorConfig& c, const TControles& k) {
  for (const TRegraGravacao& r : regras) {
    if (NaPagina(k, r)) r.Gravar(c, k);
  }
}

}  // namespace

std::string DocumentoBeneficiarioFormatado(const std::string& documento, int itemPessoa) {
  vero::foundation::TVozuValidador validador;
  validador.SetRaiseExcept(true);
  validador.SetTipoDocto(itemPessoa == 0 ? vero::foundation::TVozuValTipoDocto::docCPF
                                         : vero::foundation::TVozuValTipoDocto::docCNPJ);
  validador.SetDocumento(documento);
  validador.Validar();
  return validador.Formatar();
}

void Parametros(vero::devices::TVozuDevice& device, const std::string& parametros) {
  if (!vero::rtl::Trim(parametros).empty()) device.SetParamsString(parametros);
}

void TFrmVeroRevaruz::MostrarPagina(std::string_view botao) {
  if (auto* b = dynamic_cast<TButton*>(fControles.Encontrar(botao))) b->Click();
}

void TFrmVeroRevaruz::VerificarPaginasAntesDeGravar(int hashSenha) {
  auto& chRFD = fControles.Obter<TCheckBox>("chRFD");
  if (pConfig.Visible() && chRFD.Checked() && hashSenha < 1) {
    MostrarPagina("btnMonitor");
    cbSenha.SetChecked(true);
    throw vero::rtl::Exception(
        "Para trabalhar com RFD é necessário definir uma Senha para proteger sua Chave Privada");
  }

  if (auto* ncm = dynamic_cast<TEdit*>(fControles.Encontrar("edNCMDiretorio"))) {
    const std::string pasta = vero::rtl::Trim(ncm->Text());
    if (!pasta.empty() && !vero::rtl::DirectoryExists(pasta)) {
      MostrarPagina("btnNCM");
      throw vero::rtl::Exception("Diretorio para salvar arquivo de NCM nao encontrado");
    }
  }

  if (cbMonitorarPasta.Checked() &&
      (!vero::rtl::DirectoryExists(edEntTXT.Text()) || !vero::rtl::DirectoryExists(edSaiTXT.Text()))) {
    cbMonitorarPasta.SetChecked(false);
    throw vero::rtl::Exception(
        "Diretorio para monitorar pasta não encontrado! Verifique os Campos: Entrada, Saida.");
  }

  auto* documento = dynamic_cast<TEdit*>(fControles.Encontrar("edtBOLCNPJ"));
  auto* pessoa = dynamic_cast<TComboBox*>(fControles.Encontrar("cbxBOLF_J"));
  if (pConfig.Visible() && documento && pessoa &&
      !vero::foundation::OnlyCPFCNPJAlphaNum(documento->Text()).empty()) {
    std::string formatado;
    try {
      formatado = DocumentoBeneficiarioFormatado(documento->Text(), pessoa->ItemIndex());
    } catch (...) {
      MostrarPagina("btnBoleto");
      MostrarPagina("btnBoletoBeneficiario");
      throw;
    }
    documento->SetText(formatado);
  }
}

void TFrmVeroRevaruz::PaginasParaConfig(TMonitorConfig& config) {
  // The sections in the order the map first names them.
  static const std::vector<std::string_view> secoes = [] {
    std::set<std::string_view> feitas{"BOLETO"};
    std::vector<std::string_view> v;
    for (const TMapaChave& entrada : MapaChaves()) {
      if (feitas.insert(entrada.Secao).second) v.push_back(entrada.Secao);
    }
    return v;
  }();
  for (std::string_view secao : secoes) GravarSecaoMapa(config, fControles, secao);
  GravarConfiguracaoBoleto(config);
  Aplicar(kRegras, config, fControles);
  *config.FonteLinhaItem = {.Name = fFontDialog1.Nome,
                            .Color = static_cast<int32_t>(fFontDialog1.Cor),
                            .Size = fFontDialog1.Tamanho,
                            .Bold = fFontDialog1.Negrito,
                            .Italic = fFontDialog1.Italico,
                            .Underline = fFontDialog1.Sublinhado,
                            .StrikeOut = fFontDialog1.Riscado};
  // The brand is no key of the map: the loader fills its list first.
  // "Manual" is the list's own first item, no brand: kept as one, every
  // start would look for it in the catalogue and fail.
  if (auto* marca = dynamic_cast<const TComboBox*>(fControles.Encontrar("cbSATMarca")))
    config.SAT.SAT.Marca = vero::rtl::SameText(marca->Text(), "Manual") ? std::string() : marca->Text();
}

void TFrmVeroRevaruz::GravarConfiguracaoBoleto(TMonitorConfig& config) {
  GravarSecaoMapa(config, fControles, "BOLETO");
  Aplicar(kRegrasBoleto, config, fControles);
}

void TFrmVeroRevaruz::GravarConfiguracao() {
  // The password in use: "swh.ini" is kept under keys made from it.
  const int hashAnterior = FHashSenha;

  // 1. A new password; the marker stands for the one in use.
  int hash = FHashSenha;
  const std::string senha = edSenha.Text();
  if (cbSenha.Checked() && senha != kMarcaSenha && !senha.empty()) hash = vero::foundation::CalcularCRC16(senha);

  // 2, 3 and the checks of the copy.
  VerificarPaginasAntesDeGravar(hash);

  if (hash != hashAnterior) {
    // Left under the old keys the key could never be read again. Nothing
    // above writes the file, so it is read only when the keys change.
    vero::rtl::TMemIniFile ini(CaminhoCompleto(std::string(kArquivoSwH)));
    const std::string rsaAnterior = LerRSASwH(ini, hashAnterior);
    FHashSenha = hash;
    if (!rsaAnterior.empty()) {
      TDadosSwH dados;
      LerDadosSwH(ini, hashAnterior, dados);
      GravarDadosSwH(ini, FHashSenha, dados, rsaAnterior);
      ini.UpdateFile();
    }
  }
  FHashSenha = hash;

  // 4. May still refuse: RFD on and no private key.
  GravarSoftwareHouse();
  // 5.
  GravarDadosRFD();

  // 6.
  const bool modoTCP = FConfig->VeroRevaruz.Modo_TCP;
  const bool modoTXT = FConfig->VeroRevaruz.Modo_TXT;
  const bool monitorarPasta = FConfig->VeroRevaruz.MonitorarPasta;

  // 7-8. What was copied is written even when the copy failed half-way.
  std::exception_ptr erro;
  try {
    PaginasParaConfig(*FConfig);
    GravarParametrosDispositivos(*FConfig);
    fRetratoCarga.Repor(*FConfig, fControles);
  } catch (...) {
    erro = std::current_exception();
  }
  FConfig->SalvarArquivo();
  if (erro) std::rethrow_exception(erro);
  fRetratoCarga.Tirar(*FConfig, fControles);

  // 9.
  GravarLog("Configuração geral gravada com sucesso");

  // 10. The channels are only set up at start-up.
  if (rbTXT.Checked() != modoTXT || rbTCP.Checked() != modoTCP || cbMonitorarPasta.Checked() != monitorarPasta) {
    fHost.MessageBox(
        "Configurações de inicialização do ZariDozuzezORUR foram modificadas\r\n\r\nSerá necessário reinicar o "
        "ZariDozuzezORUR",
        "VeroRevaruz", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
    PedirEncerramento();
  }
}

void TFrmVeroRevaruz::GravarParametrosDispositivos(TMonitorConfig& config) {
  // A hash read as it is stays as it was written (none stays none).
  if (vero::rtl::StrToIntDef(vero::rtl::Trim(config.VeroRevaruz.HashSenha), -1) != FHashSenha)
    config.VeroRevaruz.HashSenha = vero::foundation::IntToStrZero(FHashSenha, 8);
  // The lines' parameters as the devices hold them; no page shows them.
  if (auto* ecf = Componente<vero::fiscal_printer::TVozuECF>("ECF"); ecf && ecf->Device())
    config.ECF.SerialParams = ecf->Device()->ParamsString();
  if (auto* chq = Componente<vero::devices::TReviRIV>("CHQ")) config.CHQ.SerialParams = chq->Device().ParamsString();
  if (auto* lcb = Componente<vero::devices::TVozuLCB>("LCB")) config.LCB.Device = lcb->Device().ParamsString();
  if (auto* bal = Componente<vero::devices::TRiduDOZ>("BAL")) config.BAL.Device = bal->Device().ParamsString();
  if (auto* pos = Componente<vero::devices::TVozuPosPrinter>("ESCPOS"))
    config.PosPrinter.SerialParams = pos->Device().ParamsString();
  if (auto* sat = Componente<vero::documents::sat::TVozuSAT>("SAT"))
    config.SAT.SATExtrato.ParamsString = static_cast<TSATDoMonitor*>(sat)->PosPrinter.Device().ParamsString();
}

}  // namespace vero::monitor
