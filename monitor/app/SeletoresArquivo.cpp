// The buttons beside the pages' folder, file and secret fields: folder and
// file dialogs that fill their edit, the certificate choice from the
// system's store, and the buttons that show a typed secret.

#include <functional>
#include <string>
#include <vector>

#include "documents/core/ssl/DadosCertificado.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;

constexpr const char* kFiltroCRT = "Arquivos CRT (*.crt)|*.crt|Todos os Arquivos (*.*)|*.*";
constexpr const char* kFiltroKEY = "Arquivos KEY (*.key)|*.key|Todos os Arquivos (*.*)|*.*";
constexpr const char* kFiltroINI = "Arquivos INI (*.ini)|*.ini|Todos os Arquivos (*.*)|*.*";
constexpr const char* kFiltroImagem =
    "Arquivos PNG (*.png)|*.png|Arquivos JPG (*.jpg)|*.jpg|Arquivos BMP (*.bmp)|*.bmp|Todos os Arquivos (*.*)|*.*";
// Libraries are shared objects here; a ".dll" name still finds its ".so".
constexpr const char* kFiltroBiblioteca = "Arquivo DLL|*.dll;*.so";

struct TBotaoPasta {
  std::string_view Botao;
  std::string_view Edit;
};

constexpr TBotaoPasta kBotoesPasta[] = {
    {"SbArqLog2", "edSATPathArqs"},      {"SbArqLog3", "edSATPathArqsCanc"}, {"SbArqLog4", "edSATPathArqsEnvio"},
    {"sbPathArqTXT", "edtPathArqTXT"},   {"sbPathDownload", "edtPathDownload"}, {"sbPathDPEC", "edtPathDPEC"},
    {"sbPathEvento", "edtPathEvento"},   {"sbPathInu", "edtPathInu"},           {"sbPathNFe", "edtPathNFe"},
    {"sbPathPDF", "edtPathPDF"},         {"sbPathSalvar", "edtPathLogs"},       {"sbSchemaDFe", "edtPathSchemasDFe"},
    {"SpeedButton1", "edLogComp"},
};

// Open-file buttons starting in the program's folder.
struct TBotaoArquivo {
  std::string_view Botao;
  std::string_view Titulo;
  std::string_view Extensao;
  std::string_view Filtro;
  std::string_view Edit;
};

constexpr TBotaoArquivo kBotoesArquivo[] = {
    {"sbArquivoCRT", "Selecione o arquivo crt", "*.crt", kFiltroCRT, "edtBolArquivoCRT"},
    {"sbArquivoKEY", "Selecione o arquivo Key", "*.key", kFiltroKEY, "edtBolArquivoKey"},
    {"sbArquivoWebServicesNFe", "Selecione o arquivo", "*.ini", kFiltroINI, "edtArquivoWebServicesNFe"},
    {"sbArquivoWebServicesCTe", "Selecione o arquivo", "*.ini", kFiltroINI, "edtArquivoWebServicesCTe"},
    {"sbArquivoWebServicesMDFe", "Selecione o arquivo", "*.ini", kFiltroINI, "edtArquivoWebServicesMDFe"},
    {"sbArquivoWebServicesGNRe", "Selecione o arquivo", "*.ini", kFiltroINI, "edtArquivoWebServicesGNRe"},
    {"sbArquivoWebServicesBPe", "Selecione o arquivo", "*.ini", kFiltroINI, "edtArquivoWebServicesBPe"},
    {"sbArquivoWebServicesNFSe", "Selecione o arquivo", "*.ini", kFiltroINI, "edtArquivoWebServicesNFSe"},
    {"sbArquivoWebServiceseSocial", "Selecione o arquivo", "*.ini", kFiltroINI, "edtArquivoWebServiceseSocial"},
    {"sbArquivoWebServicesReinf", "Selecione o arquivo", "*.ini", kFiltroINI, "edtArquivoWebServicesReinf"},
    {"sbLogoMarca1", "Selecione o Logo", "*.png", kFiltroImagem, "edtBOLLogoEmpresa"},
    {"sbLogoMarcaNFCeSAT", "Selecione o Logo", "*.png", kFiltroImagem, "edtLogoMarcaNFCeSAT"},
    {"sbLogoMarca", "Selecione o Logo", "*.png", kFiltroImagem, "edtLogoMarca"},
    {"sbLogoMarcaPrefeitura", "Selecione o Logo", "*.png", kFiltroImagem, "edtLogoMarcaPrefeitura"},
    {"sbLogoNFSe", "Selecione o Logo", "*.png", kFiltroImagem, "edtLogoNFSe"},
};

// The bank-statement key and certificate buttons, one handler for all.
constexpr TBotaoPasta kBotoesExtrato[] = {
    {"sbExtratoAPIBBChavePrivada", "edtExtratoAPIBBChavePrivada"},
    {"sbExtratoAPIBBCertificado", "edtExtratoAPIBBCertificado"},
    {"sbExtratoAPIInterChavePrivada", "edtExtratoAPIInterChavePrivada"},
    {"sbExtratoAPIInterCertificado", "edtExtratoAPIInterCertificado"},
    {"sbExtratoAPISicoobChavePrivada", "edtExtratoAPISicoobChavePrivada"},
    {"sbExtratoAPISicoobCertificado", "edtExtratoAPISicoobCertificado"},
};

constexpr TBotaoPasta kBotoesSenha[] = {
    {"sbVerSenhaCertificado", "edtSenha"},        {"sbVerSenhaEmail", "edEmailSenha"},
    {"sbVerSenhaProxy", "edtProxySenha"},         {"sbVerSenhaProxySAT", "edRedeProxySenha"},
    {"sbConsCNPJVerSenha", "edtConsCNPJSenha"},   {"sbConsCNPJVerUsuario", "edtConsCNPJUsuario"},
};

// The folder of the running program without its trailing delimiter.
std::string PastaPrograma() { return vero::rtl::ExcludeTrailingPathDelimiter(vero::foundation::ApplicationPath()); }

constexpr TDefControle kControlesSelecao[] = {
    {"StringGrid1", StringGrid, "frSelecionarCertificado"},
    {"Panel1", Panel, "frSelecionarCertificado"},
    {"BitBtn1", Button, "frSelecionarCertificado", {}, "Cancelar"},
    {"BitBtn2", Button, "frSelecionarCertificado", {}, "OK"},
};

constexpr std::string_view kTitulosSelecao[] = {"Num.Série", "Razão Social", "CNPJ", "Validade", "Certificadora"};

// The certificate choice: a grid with one title row and whole-row
// selection; the caller appends the rows.
class TFrSelecionarCertificado : public TFormulario {
 public:
  TFrSelecionarCertificado() : TFormulario(kControlesSelecao) {
    auto& grade = StringGrid1();
    grade.SetFixedRows(1);
    for (size_t coluna = 0; coluna < std::size(kTitulosSelecao); ++coluna)
      grade.SetCell(static_cast<int>(coluna), 0, std::string(kTitulosSelecao[coluna]));
    Controles().Obter<TButton>("BitBtn1").ModalResult = TModalResult::mrCancel;
    Controles().Obter<TButton>("BitBtn2").ModalResult = TModalResult::mrOk;
  }

  std::string Caption() const override { return "Selecione o certificado Digital"; }
  TStringGrid& StringGrid1() { return Controles().Obter<TStringGrid>("StringGrid1"); }

  // The first row appended is the one selected.
  void AdicionarLinha(const std::vector<std::string>& celulas) {
    auto& grade = StringGrid1();
    const int linha = static_cast<int>(grade.Linhas().size());
    for (size_t coluna = 0; coluna < celulas.size(); ++coluna)
      grade.SetCell(static_cast<int>(coluna), linha, celulas[coluna]);
    if (grade.Row() < grade.FixedRows()) grade.SetRow(grade.FixedRows());
  }
};

}  // namespace

void TFrmVeroRevaruz::PathClick(TEdit& edit) {
  std::string inicial;
  if (edit.Text().empty()) {
    inicial = PastaPrograma();
  } else if (vero::rtl::DirectoryExists(edit.Text())) {
    inicial = edit.Text();
  } else {
    inicial = vero::rtl::ExtractFileDir(vero::rtl::ExcludeTrailingPathDelimiter(edit.Text()));
  }
  std::string pasta;
  if (fHost.SelecionarPasta("Selecione o diretório", inicial, pasta) && !pasta.empty()) edit.SetText(pasta);
}

bool TFrmVeroRevaruz::ExecutarOpenDialog1(TEdit& edit) {
  std::string nome;
  if (!fHost.AbrirArquivo(fOpenDialog1, nome)) return false;
  fOpenDialog1.NomeArquivo = nome;
  edit.SetText(nome);
  return true;
}

void TFrmVeroRevaruz::sbArquivoCertClick() {
  fOpenDialog1.Titulo = "Selecione o Certificado";
  fOpenDialog1.ExtensaoPadrao = "*.pfx";
  fOpenDialog1.Filtro = "Arquivos PFX (*.pfx)|*.pfx|Todos os Arquivos (*.*)|*.*";
  fOpenDialog1.PastaInicial = vero::foundation::ApplicationPath();
  std::string nome;
  if (!fHost.AbrirArquivo(fOpenDialog1, nome)) return;
  fOpenDialog1.NomeArquivo = nome;
  // Only a file directly in the program's folder keeps a bare name: a bare
  // name is looked for there and nowhere else.
  const bool naPasta = vero::rtl::ExtractFilePath(nome) == vero::foundation::ApplicationPath();
  fControles.Obter<TEdit>("edtArquivoPFX").SetText(naPasta ? vero::rtl::ExtractFileName(nome) : nome);
}

void TFrmVeroRevaruz::sbNomeDLLClick() {
  auto& edit = fControles.Obter<TEdit>("edNomeDLL");
  fOpenDialog1.Filtro = kFiltroBiblioteca;
  fOpenDialog1.PastaInicial = vero::rtl::ExtractFilePath(edit.Text());
  fOpenDialog1.NomeArquivo = edit.Text();
  ExecutarOpenDialog1(edit);
}

void TFrmVeroRevaruz::sbExtratoAPIBBChavePrivadaClick(TControle* Sender) {
  TEdit* edit = nullptr;
  for (const TBotaoPasta& b : kBotoesExtrato) {
    if (Sender != nullptr && vero::rtl::SameText(Sender->Name(), b.Botao)) edit = &fControles.Obter<TEdit>(b.Edit);
  }
  if (edit == nullptr) return;
  if (vero::rtl::Pos("ChavePrivada", edit->Name()) > 0) {
    fOpenDialog1.Titulo = "Selecione o Arquivo Chave Privada";
    fOpenDialog1.ExtensaoPadrao = "*.key";
    fOpenDialog1.Filtro = kFiltroKEY;
  } else {
    fOpenDialog1.Titulo = "Selecione o Arquivo Certificado PEM";
    fOpenDialog1.ExtensaoPadrao = "*.crt";
    fOpenDialog1.Filtro = kFiltroCRT;
  }
  fOpenDialog1.PastaInicial = edit->Text().empty() ? PastaPrograma() : vero::rtl::ExtractFilePath(edit->Text());
  ExecutarOpenDialog1(*edit);
}

void TFrmVeroRevaruz::sbArquivoLogBoletoClick() {
  std::string nome;
  if (!fHost.SalvarArquivo(fDlgSave, nome)) return;
  fControles.Obter<TEdit>("edtPathLogBoleto").SetText(vero::rtl::ExtractFilePath(nome));
  fControles.Obter<TEdit>("edtArquivoLogBoleto").SetText(vero::rtl::ExtractFileName(nome));
}

void TFrmVeroRevaruz::sbExtratoAPILogArquivoClick() {
  std::string nome;
  if (fHost.SalvarArquivo(fDlgSave, nome)) fControles.Obter<TEdit>("edtExtratoAPILogArquivo").SetText(nome);
}

void TFrmVeroRevaruz::SbArqLogClick() {
  vero::foundation::AbrirEndereco(vero::foundation::ApplicationPath() + fControles.Obter<TEdit>("edSATLog").Text());
}

bool TFrmVeroRevaruz::SelecionarCertificadoDaStore(std::string& numeroSerie) {
  TFrSelecionarCertificado formulario;
  vero::documents::TDFeSSL& ssl = NFe().SSL();
  ssl.LerCertificadosStore();
  for (const auto& item : ssl.ListaCertificados()) {
    const vero::documents::TDadosCertificado& cert = *item;
    if (cert.CNPJ().empty()) continue;
    formulario.AdicionarLinha({cert.NumeroSerie(), cert.RazaoSocial(), cert.CNPJ(),
                               vero::rtl::FormatDateTime("dd/mm/yyyy", cert.DataVenc()), cert.Certificadora()});
  }
  if (fHost.MostrarFormulario(formulario) != TModalResult::mrOk) return false;
  // OK on a grid without certificates picks nothing (row 0 holds the titles).
  const TStringGrid& grade = formulario.StringGrid1();
  if (grade.Row() < grade.FixedRows()) return false;
  numeroSerie = grade.Cell(0, grade.Row());
  return true;
}

void TFrmVeroRevaruz::sbNumeroSerieCertClick() {
  // The system's own selection is our grid over its store.
  sbtnNumSerieClick();
}

void TFrmVeroRevaruz::sbtnNumSerieClick() {
  std::string numeroSerie;
  if (SelecionarCertificadoDaStore(numeroSerie)) fControles.Obter<TEdit>("edtNumeroSerie").SetText(numeroSerie);
}

void TFrmVeroRevaruz::LigarSeletoresArquivo() {
  // The save dialog's own settings.
  fDlgSave.Titulo = "Salvar arquivo de Log";
  fDlgSave.ExtensaoPadrao = "*.log";
  fDlgSave.Filtro = "Arquivos LOG (*.log)|*.log|Arquivos TXT (*.txt)|*.txt|Todos os Arquivos (*.*)|*.*";

  auto aoClicar = [this](std::string_view botao, std::function<void(TControle*)> acao) {
    fControles.Obter<TButton>(botao).OnClick = [this, acao = std::move(acao)](TControle* sender) {
      try {
        acao(sender);
      } catch (...) {
        ApplicationProperties1Exception(std::current_exception());
      }
    };
  };
  for (const TBotaoPasta& b : kBotoesPasta) {
    TEdit& edit = fControles.Obter<TEdit>(b.Edit);
    aoClicar(b.Botao, [this, &edit](TControle*) { PathClick(edit); });
  }
  for (const TBotaoArquivo& b : kBotoesArquivo) {
    TEdit& edit = fControles.Obter<TEdit>(b.Edit);
    aoClicar(b.Botao, [this, &edit, b](TControle*) {
      fOpenDialog1.Titulo = b.Titulo;
      fOpenDialog1.ExtensaoPadrao = b.Extensao;
      fOpenDialog1.Filtro = b.Filtro;
      fOpenDialog1.PastaInicial = PastaPrograma();
      ExecutarOpenDialog1(edit);
    });
  }
  for (const TBotaoPasta& b : kBotoesExtrato)
    aoClicar(b.Botao, [this](TControle* sender) { sbExtratoAPIBBChavePrivadaClick(sender); });
  aoClicar("sbArquivoCert", [this](TControle*) { sbArquivoCertClick(); });
  aoClicar("sbNomeDLL", [this](TControle*) { sbNomeDLLClick(); });
  aoClicar("sbArquivoLogBoleto", [this](TControle*) { sbArquivoLogBoletoClick(); });
  aoClicar("sbExtratoAPILogArquivo", [this](TControle*) { sbExtratoAPILogArquivoClick(); });
  aoClicar("SbArqLog", [this](TControle*) { SbArqLogClick(); });
  aoClicar("sbNumeroSerieCert", [this](TControle*) { sbNumeroSerieCertClick(); });
  aoClicar("sbtnNumSerie", [this](TControle*) { sbtnNumSerieClick(); });

  // A secret is shown while its button is down.
  for (const TBotaoPasta& b : kBotoesSenha) {
    TButton& botao = fControles.Obter<TButton>(b.Botao);
    TEdit& edit = fControles.Obter<TEdit>(b.Edit);
    botao.Alternar = true;
    edit.SetOculto(true);
    aoClicar(b.Botao, [&botao, &edit](TControle*) { edit.SetOculto(!botao.Down()); });
  }
}

}  // namespace vero::monitor
