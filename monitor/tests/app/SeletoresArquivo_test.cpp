// The folder and file buttons of the pages, the certificate choice over the
// system's store and the buttons that show a typed secret.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "JanelaTeste.h"
#include "documents/core/ssl/certstore/CertificateStore.h"
#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {
namespace {

namespace fs = std::filesystem;

// Common ground of the tests: the answer of the next dialog is pushed into fHost.Respostas, a
// button is clicked, and fHost.Dialogos then tells how the dialog was set up. An answer has to be
// pushed before the click, as the dialog is over when the click returns.
class Seletores : public teste::JanelaTeste {
 protected:
  // The program's folder as the dialogs are started in it.
  std::string PastaPrograma() const { return fPasta.string(); }

  void Clicar(const char* botao) { Controle<TButton>(botao).Click(); }

  // Needs at least one dialog shown before, since it takes the last element of the host's list
  // without looking at its size.
  const TDialogoArquivo& UltimoDialogo() const { return fHost.Dialogos.back(); }
};

TEST_F(Seletores, FolderButtonStartsWhereItsEditPointsAndTakesTheChoice) {
  fs::create_directories(fPasta / "existe");
  struct Caso {
    std::string Texto;
    std::string Inicio;
  };
  // An empty edit starts in the program's folder and an existing folder starts in itself. For a
  // missing one the last part is cut off: "falta/sub" gives "falta", although "falta" was not
  // created either, so the parent is not checked for existence.
  const Caso casos[] = {
      {"", PastaPrograma()},
      {Pasta() + "existe", Pasta() + "existe"},
      {Pasta() + "falta/sub", Pasta() + "falta"},
  };
  auto& edit = Controle<TEdit>("edtPathNFe");
  for (const Caso& caso : casos) {
    edit.SetText(caso.Texto);
    // The same choice comes back in each round; the edit is overwritten with the case's text
    // first, so the final check does see a change.
    fHost.Respostas.push_back(Pasta() + "escolhida");
    Clicar("sbPathNFe");
    EXPECT_EQ(UltimoDialogo().Titulo, "Selecione o diretório");
    EXPECT_EQ(UltimoDialogo().PastaInicial, caso.Inicio) << caso.Texto;
    EXPECT_EQ(edit.Text(), Pasta() + "escolhida");
  }
}

// Each button gets an answer that carries its own name, such as "/pasta/sbPathPDF". A button wired
// to another one's edit would therefore leave the wrong text, which one shared answer would hide.
TEST_F(Seletores, EveryFolderButtonFillsItsOwnEdit) {
  const std::pair<const char*, const char*> botoes[] = {
      {"SbArqLog2", "edSATPathArqs"},      {"SbArqLog3", "edSATPathArqsCanc"}, {"SbArqLog4", "edSATPathArqsEnvio"},
      {"sbPathArqTXT", "edtPathArqTXT"},   {"sbPathDownload", "edtPathDownload"}, {"sbPathDPEC", "edtPathDPEC"},
      {"sbPathEvento", "edtPathEvento"},   {"sbPathInu", "edtPathInu"},           {"sbPathNFe", "edtPathNFe"},
      {"sbPathPDF", "edtPathPDF"},         {"sbPathSalvar", "edtPathLogs"},       {"sbSchemaDFe", "edtPathSchemasDFe"},
      {"SpeedButton1", "edLogComp"},
  };
  for (auto [botao, edit] : botoes) {
    // The edit and its button are both enabled first, so the result does not hang on the state in
    // which the pages leave them.
    Controle<TEdit>(edit).SetEnabled(true);
    fHost.Respostas.push_back(std::string("/pasta/") + botao);
    Controle<TButton>(botao).SetEnabled(true);
    Clicar(botao);
    EXPECT_EQ(Controle<TEdit>(edit).Text(), std::string("/pasta/") + botao) << botao;
  }
}

TEST_F(Seletores, CancelledOrEmptyChoiceLeavesTheEdit) {
  auto& pasta = Controle<TEdit>("edtPathNFe");
  pasta.SetText("/antes");
  // nullopt stands for a cancelled dialog and the empty string for one confirmed without a name.
  // Both must keep the old text, so a handler may not simply copy what the dialog returns.
  fHost.Respostas.push_back(std::nullopt);
  Clicar("sbPathNFe");
  EXPECT_EQ(pasta.Text(), "/antes");
  fHost.Respostas.push_back(std::string());
  Clicar("sbPathNFe");
  EXPECT_EQ(pasta.Text(), "/antes");

  // Six buttons but seven edits below, because sbArquivoLogBoleto fills two: the folder and the
  // file name.
  for (const char* botao : {"sbLogoMarca", "sbArquivoCert", "sbArquivoWebServicesNFe", "sbArquivoLogBoleto",
                            "sbExtratoAPIBBCertificado", "sbtnNumSerie"}) {
    fHost.Respostas.push_back(std::nullopt);
    fHost.AoMostrarFormulario = nullptr;
    // Reads the edits anew on each call, so the same lambda gives the state before the click and,
    // in the check, the state after it. All the edits are compared each time, which also catches a
    // button that changes a neighbour's.
    const auto antes = [&] {
      std::vector<std::string> textos;
      for (const char* e : {"edtLogoMarca", "edtArquivoPFX", "edtArquivoWebServicesNFe", "edtPathLogBoleto",
                            "edtArquivoLogBoleto", "edtExtratoAPIBBCertificado", "edtNumeroSerie"})
        textos.push_back(Controle<TEdit>(e).Text());
      return textos;
    };
    const auto textos = antes();
    // The grid reads a store that is not there: its failure goes to the log.
    Clicar(botao);
    EXPECT_EQ(antes(), textos) << botao;
    // The serial number button opens a form and not a file dialog, so its queued answer could stay
    // behind; clearing keeps one round from answering for the next.
    fHost.Respostas.clear();
  }
}

TEST_F(Seletores, OpenFileButtonsSetTitleFilterAndStartInTheProgramFolder) {
  // Filters are pairs of a description and a pattern, split by bars. They are compared as whole
  // strings, so the order of the pairs counts too.
  const std::string crt = "Arquivos CRT (*.crt)|*.crt|Todos os Arquivos (*.*)|*.*";
  const std::string key = "Arquivos KEY (*.key)|*.key|Todos os Arquivos (*.*)|*.*";
  const std::string ini = "Arquivos INI (*.ini)|*.ini|Todos os Arquivos (*.*)|*.*";
  const std::string img =
      "Arquivos PNG (*.png)|*.png|Arquivos JPG (*.jpg)|*.jpg|Arquivos BMP (*.bmp)|*.bmp|Todos os Arquivos (*.*)|*.*";
  struct Caso {
    const char* Botao;
    const char* Titulo;
    const char* Extensao;
    std::string Filtro;
    const char* Edit;
  };
  // The logo buttons offer PNG, JPG and BMP but share "*.png" as default extension; the service
  // buttons differ only in the edit they fill.
  const Caso casos[] = {
      {"sbArquivoCRT", "Selecione o arquivo crt", "*.crt", crt, "edtBolArquivoCRT"},
      {"sbArquivoKEY", "Selecione o arquivo Key", "*.key", key, "edtBolArquivoKey"},
      {"sbArquivoWebServicesNFe", "Selecione o arquivo", "*.ini", ini, "edtArquivoWebServicesNFe"},
      {"sbArquivoWebServicesCTe", "Selecione o arquivo", "*.ini", ini, "edtArquivoWebServicesCTe"},
      {"sbArquivoWebServicesMDFe", "Selecione o arquivo", "*.ini", ini, "edtArquivoWebServicesMDFe"},
      {"sbArquivoWebServicesGNRe", "Selecione o arquivo", "*.ini", ini, "edtArquivoWebServicesGNRe"},
      {"sbArquivoWebServicesBPe", "Selecione o arquivo", "*.ini", ini, "edtArquivoWebServicesBPe"},
      {"sbArquivoWebServicesNFSe", "Selecione o arquivo", "*.ini", ini, "edtArquivoWebServicesNFSe"},
      {"sbArquivoWebServiceseSocial", "Selecione o arquivo", "*.ini", ini, "edtArquivoWebServiceseSocial"},
      {"sbArquivoWebServicesReinf", "Selecione o arquivo", "*.ini", ini, "edtArquivoWebServicesReinf"},
      {"sbLogoMarca1", "Selecione o Logo", "*.png", img, "edtBOLLogoEmpresa"},
      {"sbLogoMarcaNFCeSAT", "Selecione o Logo", "*.png", img, "edtLogoMarcaNFCeSAT"},
      {"sbLogoMarca", "Selecione o Logo", "*.png", img, "edtLogoMarca"},
      {"sbLogoMarcaPrefeitura", "Selecione o Logo", "*.png", img, "edtLogoMarcaPrefeitura"},
      {"sbLogoNFSe", "Selecione o Logo", "*.png", img, "edtLogoNFSe"},
  };
  for (const Caso& caso : casos) {
    // The chosen path has an extension that none of the named patterns covers and a folder other
    // than the program's. It must still reach the edit unchanged, and the button's name in it
    // shows which click filled the edit.
    const std::string escolhido = std::string("/outra/pasta/") + caso.Botao + ".x";
    fHost.Respostas.push_back(escolhido);
    Clicar(caso.Botao);
    // Stops the test before UltimoDialogo() would read from an empty list.
    ASSERT_FALSE(fHost.Dialogos.empty());
    EXPECT_EQ(UltimoDialogo().Titulo, caso.Titulo) << caso.Botao;
    EXPECT_EQ(UltimoDialogo().ExtensaoPadrao, caso.Extensao) << caso.Botao;
    EXPECT_EQ(UltimoDialogo().Filtro, caso.Filtro) << caso.Botao;
    EXPECT_EQ(UltimoDialogo().PastaInicial, PastaPrograma()) << caso.Botao;
    EXPECT_EQ(Controle<TEdit>(caso.Edit).Text(), escolhido) << caso.Botao;
  }
}

// A bare name is looked for in the program's folder only: a file in a
// sub-folder keeps its folder.
TEST_F(Seletores, CertificateFileIsBareOnlyDirectlyInTheProgramFolder) {
  // Only the first path loses its folder. The second lies below the program's folder but not
  // directly in it, so shortening it to "cert.pfx" would point to another file.
  const std::pair<std::string, std::string> casos[] = {
      {Pasta() + "cert.pfx", "cert.pfx"},
      {Pasta() + "certs/cert.pfx", Pasta() + "certs/cert.pfx"},
      {"/outro/lugar/cert.pfx", "/outro/lugar/cert.pfx"},
  };
  for (const auto& [escolhido, esperado] : casos) {
    fHost.Respostas.push_back(escolhido);
    Clicar("sbArquivoCert");
    EXPECT_EQ(UltimoDialogo().Titulo, "Selecione o Certificado");
    EXPECT_EQ(UltimoDialogo().ExtensaoPadrao, "*.pfx");
    EXPECT_EQ(UltimoDialogo().Filtro, "Arquivos PFX (*.pfx)|*.pfx|Todos os Arquivos (*.*)|*.*");
    // The start does not follow the edit: in the third round the edit still holds the path under
    // "certs", yet the dialog opens in the program's folder. Here the folder ends in a separator,
    // unlike the one the other open buttons are given.
    EXPECT_EQ(UltimoDialogo().PastaInicial, Pasta());
    EXPECT_EQ(Controle<TEdit>("edtArquivoPFX").Text(), esperado) << escolhido;
  }
}

TEST_F(Seletores, BankKeyButtonsOpenTheKeyFilterAndCertificateButtonsTheCrtOne) {
  struct Caso {
    const char* Botao;
    const char* Edit;
    bool Chave;
  };
  // Chave decides title, extension and filter together, so a key button that showed the
  // certificate filter would fail on three checks.
  const Caso casos[] = {
      {"sbExtratoAPIBBChavePrivada", "edtExtratoAPIBBChavePrivada", true},
      {"sbExtratoAPIBBCertificado", "edtExtratoAPIBBCertificado", false},
      {"sbExtratoAPIInterChavePrivada", "edtExtratoAPIInterChavePrivada", true},
      {"sbExtratoAPIInterCertificado", "edtExtratoAPIInterCertificado", false},
      {"sbExtratoAPISicoobChavePrivada", "edtExtratoAPISicoobChavePrivada", true},
      {"sbExtratoAPISicoobCertificado", "edtExtratoAPISicoobCertificado", false},
  };
  for (const Caso& caso : casos) {
    auto& edit = Controle<TEdit>(caso.Edit);
    // Empty: the program's folder; filled: the folder of its file.
    for (const std::string& antes : {std::string(), std::string("/chaves/banco/atual.pem")}) {
      // Set anew in each round, because the previous click has left its own choice in the edit.
      edit.SetText(antes);
      fHost.Respostas.push_back("/escolhido/" + std::string(caso.Botao));
      Clicar(caso.Botao);
      EXPECT_EQ(UltimoDialogo().Titulo, caso.Chave ? "Selecione o Arquivo Chave Privada"
                                                   : "Selecione o Arquivo Certificado PEM");
      EXPECT_EQ(UltimoDialogo().ExtensaoPadrao, caso.Chave ? "*.key" : "*.crt");
      EXPECT_EQ(UltimoDialogo().Filtro, caso.Chave ? "Arquivos KEY (*.key)|*.key|Todos os Arquivos (*.*)|*.*"
                                                   : "Arquivos CRT (*.crt)|*.crt|Todos os Arquivos (*.*)|*.*");
      // "/chaves/banco/atual.pem" gives "/chaves/banco/", with the separator kept, while an empty
      // edit gives the program's folder without one. The file does not have to exist for its
      // folder to be used.
      EXPECT_EQ(UltimoDialogo().PastaInicial, antes.empty() ? PastaPrograma() : "/chaves/banco/");
      EXPECT_EQ(edit.Text(), "/escolhido/" + std::string(caso.Botao));
    }
  }
  // Any other sender does nothing.
  const size_t antes = fHost.Dialogos.size();
  // The handler is called directly, once with a button it does not serve and once with null. It
  // must look at its sender before opening anything, so the count of dialogs stays as it was.
  Janela().sbExtratoAPIBBChavePrivadaClick(&Controle<TButton>("sbPathNFe"));
  Janela().sbExtratoAPIBBChavePrivadaClick(nullptr);
  EXPECT_EQ(fHost.Dialogos.size(), antes);
}

TEST_F(Seletores, LibraryButtonOffersSharedObjectsAndProposesThePresentName) {
  // The title stays as the dialog was last used.
  fHost.Respostas.push_back(std::nullopt);
  // This cancelled click is needed for the title check below: it leaves "Selecione o Logo" on the
  // dialog, and the library button sets no title of its own.
  Clicar("sbLogoMarca");
  auto& dll = Controle<TEdit>("edNomeDLL");
  dll.SetText("/opt/sat/libsat.so");
  fHost.Respostas.push_back("/opt/sat/outra.so");
  Clicar("sbNomeDLL");
  EXPECT_EQ(UltimoDialogo().Titulo, "Selecione o Logo");
  EXPECT_EQ(UltimoDialogo().Filtro, "Arquivo DLL|*.dll;*.so");
  EXPECT_EQ(UltimoDialogo().PastaInicial, "/opt/sat/");
  // The present name is proposed with its full path, while the start folder is only the part up to
  // and including the last separator.
  EXPECT_EQ(UltimoDialogo().NomeArquivo, "/opt/sat/libsat.so");
  EXPECT_EQ(dll.Text(), "/opt/sat/outra.so");
}

TEST_F(Seletores, SaveButtonsSplitOrKeepTheChosenName) {
  fHost.Respostas.push_back("/var/log/vero/boleto.log");
  Clicar("sbArquivoLogBoleto");
  // The folder keeps its final separator, so the two edits joined give the chosen path again:
  // "/var/log/vero/" and "boleto.log".
  EXPECT_EQ(Controle<TEdit>("edtPathLogBoleto").Text(), "/var/log/vero/");
  EXPECT_EQ(Controle<TEdit>("edtArquivoLogBoleto").Text(), "boleto.log");
  fHost.Respostas.push_back("/var/log/vero/extrato.log");
  Clicar("sbExtratoAPILogArquivo");
  // This save button has a single edit and keeps the path whole.
  EXPECT_EQ(Controle<TEdit>("edtExtratoAPILogArquivo").Text(), "/var/log/vero/extrato.log");
}

TEST_F(Seletores, PasswordButtonsShowTheSecretWhileDown) {
  const std::pair<const char*, const char*> botoes[] = {
      {"sbVerSenhaCertificado", "edtSenha"},      {"sbVerSenhaEmail", "edEmailSenha"},
      {"sbVerSenhaProxy", "edtProxySenha"},       {"sbVerSenhaProxySAT", "edRedeProxySenha"},
      {"sbConsCNPJVerSenha", "edtConsCNPJSenha"}, {"sbConsCNPJVerUsuario", "edtConsCNPJUsuario"},
  };
  // The buttons latch: the first click holds the button down and shows the text, the second hides
  // it again. The check before the first click makes sure that the secret starts out hidden.
  for (auto [botao, edit] : botoes) {
    EXPECT_TRUE(Controle<TEdit>(edit).Oculto()) << edit;
    Clicar(botao);
    EXPECT_TRUE(Controle<TButton>(botao).Down()) << botao;
    EXPECT_FALSE(Controle<TEdit>(edit).Oculto()) << edit;
    Clicar(botao);
    EXPECT_TRUE(Controle<TEdit>(edit).Oculto()) << edit;
  }
}

TEST_F(Seletores, SatLogButtonOpensTheLogBesideTheProgram) {
  // A stand-in for the desktop's opener records what it was given.
  const std::string registro = Pasta() + "aberto.txt";
  fs::create_directories(fPasta / "bin");
  {
    std::ofstream script(fPasta / "bin" / "xdg-open");
    // Only the first argument is recorded, and printf adds no line end, so the file can be
    // compared exactly with the expected path.
    script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << registro << "'\n";
  }
  // Without the right to execute, the search through PATH would pass over the script.
  fs::permissions(fPasta / "bin" / "xdg-open", fs::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", ((fPasta / "bin").string() + ":" + path).c_str(), 1);
  Controle<TEdit>("edSATLog").SetText("sat.log");
  Clicar("SbArqLog");
  ::setenv("PATH", path.c_str(), 1);
  // "sat.log" was typed without a folder, so the program's folder is put before it. The record is
  // read right after the click, which therefore may not return before the opener has ended.
  EXPECT_EQ(Ler(registro), Pasta() + "sat.log");
}

// The grid: the store's certificates with a CNPJ or CPF, one row each.
class GradeCertificados : public Seletores {
 protected:
  // The base class goes first because it provides fPasta and the window. Four files are then put
  // into the store, of which only the first two carry a number that the grid accepts.
  void SetUp() override {
    Seletores::SetUp();
    const fs::path nossos = fs::path(VERO_SOURCE_DIR) / "testdata" / "monitor-certstore";
    const fs::path sped = fs::path(VERO_SOURCE_DIR) / "testdata" / "test-certs" / "nfephp-org+sped-nfe" / "tests" /
                          "fixtures" / "certs";
    const fs::path loja = fPasta / "usuario" / "My";
    fs::create_directories(loja);
    // The prefixes a to d keep the files in the order in which the rows are expected, whatever the
    // rest of their names.
    fs::copy_file(nossos / "cnpj_11222333000181_minhasenha.pfx", loja / "a_cnpj.pfx");
    fs::copy_file(nossos / "cpf_12345678909_minhasenha.pfx", loja / "b_cpf.pfx");
    fs::copy_file(nossos / "sem_cnpj_minhasenha.pfx", loja / "c_sem.pfx");
    // Its number is in the CN without the colon before it: no holder number.
    fs::copy_file(sped / "cert_cnpj_06157250000116_senha_minhasenha.pfx", loja / "d_cn_formatado.pfx");
    // The base folders are set on the class and not on an object, so they hold for the whole
    // process until TearDown clears them. The folder named for the machine is not created here, so
    // only the user's one has certificates.
    vero::documents::TCertificateStore::DefinirPastasBase((fPasta / "usuario").string(), (fPasta / "maquina").string());
    auto& conf = Janela().Componente<vero::documents::nfe::TVozuNFe>("NFE")->Configuracoes();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libWinCrypt);
    // The copied files are all locked with this one password, as their names show.
    conf.Certificados().SetSenha("minhasenha");
  }
  // Clears the folders shared by the process before the window is taken down, so the next test
  // does not read this store.
  void TearDown() override {
    vero::documents::TCertificateStore::DefinirPastasBase("", "");
    Seletores::TearDown();
  }
};

// The expiry as a local date, as the grid shows it.
std::string DataLocal(int ano, int mes, int dia, int hora, int minuto, int segundo) {
  std::tm utc{};
  // std::tm counts years from 1900 and months from 0: 2036 becomes 136 and December becomes 11.
  utc.tm_year = ano - 1900;
  utc.tm_mon = mes - 1;
  utc.tm_mday = dia;
  utc.tm_hour = hora;
  utc.tm_min = minuto;
  utc.tm_sec = segundo;
  const std::time_t t = ::timegm(&utc);
  std::tm local{};
  ::localtime_r(&t, &local);
  // The date takes ten characters and the closing NUL, which fit in the sixteen.
  char texto[16];
  std::strftime(texto, sizeof texto, "%d/%m/%Y", &local);
  return texto;
}

// Serial numbers and expiry as openssl x509 -serial -enddate reads them
// from the files.
TEST_F(GradeCertificados, ListsOnlyCertificatesWithCnpjOrCpfAndTakesTheChosenRow) {
  std::vector<std::vector<std::string>> linhas;
  std::string titulo;
  // Runs inside the click in place of a user: it copies the rows for the checks below, picks one
  // and returns the button pressed.
  fHost.AoMostrarFormulario = [&](TFormulario& f) {
    titulo = f.Caption();
    auto& grade = f.Controles().Obter<TStringGrid>("StringGrid1");
    linhas = grade.Linhas();
    EXPECT_EQ(grade.FixedRows(), 1);
    EXPECT_EQ(f.Controles().Obter<TButton>("BitBtn2").ModalResult, TModalResult::mrOk);
    EXPECT_EQ(f.Controles().Obter<TButton>("BitBtn1").ModalResult, TModalResult::mrCancel);
    // Row 0 is the fixed heading, so 2 is the second certificate. Picking it rather than the first
    // tells a real choice from the row selected on opening.
    grade.SetRow(2);
    return TModalResult::mrOk;
  };
  Clicar("sbtnNumSerie");
  EXPECT_EQ(titulo, "Selecione o certificado Digital");
  // The heading and two certificates; the other two files of the store must not appear. Asserted,
  // because the rows are indexed next.
  ASSERT_EQ(linhas.size(), 3u);
  EXPECT_EQ(linhas[0], (std::vector<std::string>{"Num.Série", "Razão Social", "CNPJ", "Validade", "Certificadora"}));
  ASSERT_EQ(linhas[1].size(), 5u);
  ASSERT_EQ(linhas[2].size(), 5u);
  // Compared in upper case, so the test does not settle how the hexadecimal letters are written.
  EXPECT_EQ(vero::rtl::UpperCase(linhas[1][0]), "5A11");
  EXPECT_EQ(linhas[1][1], "EMPRESA TESTE LTDA");
  EXPECT_EQ(linhas[1][2], "11222333000181");
  EXPECT_EQ(linhas[1][3], DataLocal(2036, 12, 27, 17, 22, 7));
  EXPECT_EQ(vero::rtl::UpperCase(linhas[2][0]), "5A12");
  EXPECT_EQ(linhas[2][1], "FULANO DE TAL");
  EXPECT_EQ(linhas[2][2], "12345678909");
  EXPECT_EQ(linhas[2][3], DataLocal(2036, 12, 27, 17, 22, 8));
  // The edit gets the number exactly as the grid shows it, with no change of case.
  EXPECT_EQ(Controle<TEdit>("edtNumeroSerie").Text(), linhas[2][0]);
}

TEST_F(GradeCertificados, CancelledGridLeavesTheSerialNumber) {
  Controle<TEdit>("edtNumeroSerie").SetText("ANTES");
  fHost.AoMostrarFormulario = [](TFormulario&) { return TModalResult::mrCancel; };
  // Another button than in the test above, but it opens the same grid and fills the same edit.
  Clicar("sbNumeroSerieCert");
  EXPECT_EQ(Controle<TEdit>("edtNumeroSerie").Text(), "ANTES");
  // OK with the first row as it is selected on opening.
  fHost.AoMostrarFormulario = [](TFormulario&) { return TModalResult::mrOk; };
  Clicar("sbNumeroSerieCert");
  // No row was set this time, so the first one under the heading is taken.
  EXPECT_EQ(vero::rtl::UpperCase(Controle<TEdit>("edtNumeroSerie").Text()), "5A11");
}

}  // namespace
}  // namespace vero::monitor
