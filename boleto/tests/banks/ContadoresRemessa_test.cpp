// BS2, Vortx and Credisan: the remittance file names numbered over the files
// already in a folder (today's date computed here), the refusal once the
// day's names are all taken, and the rules the three banks write by hand:
// check digits, the records' key positions, the rate and the guarantor kind.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
namespace fs = std::filesystem;

// Owns a scratch folder for the length of one test. The process id in the name keeps parallel runs
// apart, and the destructor removes the folder with its contents, also when an assertion ends the
// test early. Keep it as a local that outlives every name lookup made in it.
struct Pasta {
  explicit Pasta(const std::string& nome)
      : caminho(fs::temp_directory_path() / ("vero-" + nome + "-" + std::to_string(::getpid()))) {
    fs::create_directories(caminho);
  }
  ~Pasta() { fs::remove_all(caminho); }
  // The stream is a temporary and closes at the end of the statement, so the file is on disk
  // before the next name is asked for. The tests look at names, and the single byte inside has no
  // part in them.
  void Criar(const std::string& nome) const { std::ofstream(caminho / nome) << "x"; }
  std::string Em(const std::string& nome) const { return (caminho / nome).string(); }
  fs::path caminho;
};

class Contadores : public ::testing::Test {
 protected:
  // Points the shared boleto at one bank and one folder and hands back that bank's class, an
  // object the fixture still owns. Account 4567 and digit 8 are what the names below are built
  // from: Vortx writes 000004567 without the digit, Credisan 0000045678 with it.
  TVozuBancoClass& Banco(TVozuTipoCobranca tipo, const std::string& pasta) {
    boleto.Banco()->SetTipoCobranca(tipo);
    boleto.DirArqRemessa = pasta;
    TVozuCedente* c = boleto.Cedente();
    c->SetAgencia("0123");
    c->SetConta("4567");
    c->ContaDigito = "8";
    return *boleto.Banco()->BancoClass();
  }
  TVidoZizave boleto;
};

// The number is found by looking at the folder, not by counting calls: asking twice without
// creating a file would give the same name. BS2 starts at 00, so a day has a hundred names.
TEST_F(Contadores, BS2De00A99ERecusaODiaCheio) {
  Pasta p("bs2");
  TVozuBancoClass& b = Banco(TVozuTipoCobranca::cobBS2, p.caminho.string());
  const std::string dia = Hoje("ddmmyyyy");
  EXPECT_EQ(b.NomeArquivoRemessa(), p.Em("BS2_REM_" + dia + "_00.rem"));
  p.Criar("BS2_REM_" + dia + "_00.rem");
  EXPECT_EQ(b.NomeArquivoRemessa(), p.Em("BS2_REM_" + dia + "_01.rem"));
  // 00 already exists, so filling 01 to 98 leaves 99 as the one free name. Creating it afterwards
  // fills the day and forces the refusal.
  for (int n = 1; n <= 98; ++n) p.Criar("BS2_REM_" + dia + "_" + (n < 10 ? "0" : "") + std::to_string(n) + ".rem");
  EXPECT_EQ(b.NomeArquivoRemessa(), p.Em("BS2_REM_" + dia + "_99.rem"));
  p.Criar("BS2_REM_" + dia + "_99.rem");
  // The message is checked as well as the type: it has to name the folder and the day, so the user
  // can tell which files stand in the way. FAIL leaves the test at once if nothing is thrown.
  try {
    b.NomeArquivoRemessa();
    FAIL() << "nenhuma recusa";
  } catch (const EVidoZizave& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find(p.caminho.string()), std::string::npos) << m;
    EXPECT_NE(m.find(Hoje("dd/mm/yyyy")), std::string::npos) << m;
  }
  // A name set by the caller bypasses the counter. The folder is still full here, yet the call
  // succeeds and just puts the folder in front.
  boleto.NomeArqRemessa = "fixo.rem";
  EXPECT_EQ(b.NomeArquivoRemessa(), p.Em("fixo.rem"));
}

TEST_F(Contadores, VortxDe01A99ComPrefixoEHomologacao) {
  Pasta p("vortx");
  TVozuBancoClass& b = Banco(TVozuTipoCobranca::cobBancoVortx, p.caminho.string());
  const std::string radical = "CVX" + Hoje("ddmmyy") + "000004567";
  EXPECT_EQ(b.NomeArquivoRemessa(), p.Em(radical + "01.REM"));
  p.Criar(radical + "01.REM");
  EXPECT_EQ(b.NomeArquivoRemessa(), p.Em(radical + "02.REM"));
  // In test mode the extension becomes TST, and the given prefix takes the place of CVX. No file
  // has such a name yet, so the number starts again at 01 although 01.REM exists.
  boleto.Homologacao = true;
  boleto.PrefixArqRemessa = "AB";
  EXPECT_EQ(b.NomeArquivoRemessa(), p.Em("AB" + Hoje("ddmmyy") + "00000456701.TST"));
  // Back to the first naming scheme, otherwise the files created below would not be the ones the
  // last call runs into. Vortx has no 00, so 01 to 99 make a full day.
  boleto.Homologacao = false;
  boleto.PrefixArqRemessa.clear();
  for (int n = 2; n <= 99; ++n) p.Criar(radical + (n < 10 ? "0" : "") + std::to_string(n) + ".REM");
  EXPECT_THROW(b.NomeArquivoRemessa(), EVidoZizave);
}

// The first file of the day carries no number and the second is 01, so the bare name and 99
// numbered ones make a hundred in all.
TEST_F(Contadores, CredisanSemContadorPrimeiroDepois01) {
  Pasta p("credisan");
  TVozuBancoClass& b = Banco(TVozuTipoCobranca::cobBancoCredisan, p.caminho.string());
  const std::string radical = "0000045678" + Hoje("ddmmyyyy");
  EXPECT_EQ(b.NomeArquivoRemessa(), p.Em(radical + ".REM"));
  p.Criar(radical + ".REM");
  EXPECT_EQ(b.NomeArquivoRemessa(), p.Em(radical + "01.REM"));
  for (int n = 1; n <= 99; ++n) p.Criar(radical + (n < 10 ? "0" : "") + std::to_string(n) + ".REM");
  // Past two digits every name would repeat one already there.
  EXPECT_THROW(b.NomeArquivoRemessa(), EVidoZizave);
}

TEST_F(Contadores, DigitosDosTresBancos) {
  struct Caso {
    TVozuTipoCobranca tipo;
    const char* nosso;
    int versao;
    const char* digito;
  };
  // BS2: 00000000123 weights 2..9 from the right: 3*2+2*3+1*4 = 16, 16 mod 11 = 5, 11-5 = 6.
  // BS2: 00000000011: 1*2+1*3 = 5 -> 6; 00000000004: 4*2 = 8 -> 3; 00000000022: 4+6 = 10 -> 1;
  //      00000000000: remainder 0 -> "1" with version 1 and "0" from version 6.
  // Vortx: 00000000099 weights 9,8: 81+72 = 153, 153 mod 11 = 10 -> "0"; 00000000005: 45 mod 11 = 1 -> "1".
  // Credisan: 0001234 weights 9,8,7,6: 36+24+14+6 = 80, 80 mod 11 = 3 -> "3"; 0000001: 9 -> "9";
  //           0000006: 54 mod 11 = 10 -> "X".
  const Caso casos[] = {
      {TVozuTipoCobranca::cobBS2, "123", 1, "6"},          {TVozuTipoCobranca::cobBS2, "11", 1, "6"},
      {TVozuTipoCobranca::cobBS2, "4", 1, "3"},            {TVozuTipoCobranca::cobBS2, "0", 1, "1"},
      {TVozuTipoCobranca::cobBS2, "0", 6, "0"},            {TVozuTipoCobranca::cobBancoVortx, "99", 0, "0"},
      {TVozuTipoCobranca::cobBancoVortx, "5", 0, "1"},     {TVozuTipoCobranca::cobBancoCredisan, "1234", 0, "3"},
      {TVozuTipoCobranca::cobBancoCredisan, "1", 0, "9"},  {TVozuTipoCobranca::cobBancoCredisan, "6", 0, "X"},
  };
  // A new component for each row keeps a layout version set for one bank from reaching the next.
  // Version 0 in the table means that the bank's own value is left alone; the rows with 1 and 6
  // show that BS2's digit for a zero number depends on it.
  for (const Caso& c : casos) {
    TVidoZizave z;
    z.Banco()->SetTipoCobranca(c.tipo);
    if (c.versao > 0) z.Banco()->BancoClass()->LayoutVersaoArquivo = c.versao;
    TVozuTitulo* t = z.CriarTituloNaLista();
    t->SetCarteira("1");
    t->SetNossoNumero(c.nosso);
    EXPECT_EQ(z.Banco()->BancoClass()->DigitoNossoNumero(t), c.digito) << c.nosso;
  }
}

// A title valid for the three banks as far as possible, with traps in it: the payer's name holds a
// line break, which would split a record if it were written as it is. Tests override the fields
// they are about.
TVozuTitulo* Titulo(TVidoZizave& z) {
  TVozuTitulo* t = z.CriarTituloNaLista();
  t->SetCarteira("1");
  t->SetNossoNumero("123");
  t->NumeroDocumento = "1001";
  t->SeuNumero = "SEU1";
  t->DataDocumento = EncodeDate(2024, 2, 20);
  t->SetVencimento(EncodeDate(2024, 3, 5));
  t->SetValorDocumento(Currency::FromDouble(150.75));
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  s->CNPJCPF = "11222333000181";
  s->NomeSacado = "Pagador\r\nVero";
  s->Logradouro = "Av Brasil";
  s->Cidade = "Campinas";
  s->UF = "SP";
  s->CEP = "13010-000";
  return t;
}

// Splits on the line feed and removes the carriage return, so a record's size can be compared with
// 400. Empty lines are kept and would show up in the record count.
std::vector<std::string> Linhas(TVidoZizave& z) {
  std::ostringstream saida;
  z.NomeArqRemessa = "teste.rem";
  z.GerarRemessaStream(7, saida);
  std::vector<std::string> linhas;
  std::istringstream entrada(saida.str());
  for (std::string l; std::getline(entrada, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linhas.push_back(l);
  }
  return linhas;
}

void Cedente(TVidoZizave& z, TVozuTipoCobranca tipo) {
  z.Banco()->SetTipoCobranca(tipo);
  TVozuCedente* c = z.Cedente();
  c->Nome = "Cedente Vero";
  c->SetCNPJCPF("12345678000195");
  c->SetAgencia("0123");
  c->AgenciaDigito = "4";
  c->SetConta("4567");
  c->ContaDigito = "8";
  c->CodigoCedente = "1234567";
  c->Convenio = "99";
  z.LayoutRemessa = TVozuLayoutRemessa::c400;
}

// The substr offsets count from 0, so index 16 is position 17. A guarantor of the other kind
// leaves the type blank but keeps the number. Nosso número 123 goes as ten digits followed by its
// digit 6, and the carriage return and line feed become one blank each, giving PAGADOR, two blanks
// and VER.
TEST_F(Contadores, BS2AvalistaSemCodigoEQuebraDeLinhaEmBranco) {
  TVidoZizave z;
  Cedente(z, TVozuTipoCobranca::cobBS2);
  TVozuTitulo* t = Titulo(z);
  t->Sacado()->SacadoAvalista()->Pessoa = TVozuPessoa::pOutras;
  t->Sacado()->SacadoAvalista()->CNPJCPF = "12345678909";
  const std::vector<std::string> l = Linhas(z);
  ASSERT_EQ(l.size(), 3u);
  for (const std::string& r : l) EXPECT_EQ(r.size(), 400u);
  EXPECT_EQ(l[1].substr(16, 1), " ");
  EXPECT_EQ(l[1].substr(17, 14), "00012345678909");
  EXPECT_EQ(l[1].substr(59, 11), "00000001236");
  EXPECT_EQ(l[1].substr(234, 12), "PAGADOR  VER");
  EXPECT_EQ(l[1].substr(394, 6), "000002");
  EXPECT_EQ(l[0].substr(286, 3), "001");
  EXPECT_EQ(l[0].substr(389, 5), "00007");
}

// The title starts with daily interest so that the letter in the document number is the one reason
// for refusal. Then the document is made valid and the monthly rate tried alone. Slash and hyphen
// are accepted.
TEST_F(Contadores, VortxRecusaLetrasNoDocumentoETaxaMensal) {
  TVidoZizave z;
  Cedente(z, TVozuTipoCobranca::cobBancoVortx);
  TVozuTitulo* t = Titulo(z);
  t->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  t->NumeroDocumento = "12a4";
  // Catches and rethrows, so that the text and the fact of throwing are both checked: without the
  // rethrow, EXPECT_THROW would see nothing.
  EXPECT_THROW(
      {
        try {
          Linhas(z);
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), "Para o banco Vórtx o campo Número documento pode conter apenas números");
          throw;
        }
      },
      std::exception);
  t->NumeroDocumento = "12/4-5";
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  EXPECT_THROW(Linhas(z), std::exception);
  t->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  const std::vector<std::string> l = Linhas(z);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1].substr(0, 3), "100");
  EXPECT_EQ(l[1].substr(70, 11), "00000000123");
  EXPECT_EQ(l[1].substr(108, 2), "01");
  EXPECT_EQ(l[1].substr(147, 3), "01A");
}

// Rates have four implied decimals in six places: 1.5 is 015000. A fine of 0.00125 is 12.5 units
// and must end as 12, where rounding halves up would give 13. A fine marked as a fixed amount is
// refused.
TEST_F(Contadores, CredisanTaxasEmDezMilesimosPar) {
  TVidoZizave z;
  Cedente(z, TVozuTipoCobranca::cobBancoCredisan);
  TVozuTitulo* t = Titulo(z);
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->CodigoMulta = TVozuCodigoMulta::cmPercentual;
  t->ValorMoraJuros = 1.5;
  t->PercentualMulta = 0.00125;  // 12.5 ten-thousandths: to the even 12
  const std::vector<std::string> l = Linhas(z);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1].size(), 400u);
  EXPECT_EQ(l[1].substr(160, 6), "015000");
  EXPECT_EQ(l[1].substr(166, 6), "000012");
  // The file is in the single-byte code page: the cedilla is one byte.
  EXPECT_EQ(l[0].substr(0, 20), "01REMESSA01COBRAN\xC7" "A ");
  t->MultaValorFixo = true;
  EXPECT_THROW(Linhas(z), std::exception);
}

}  // namespace
}  // namespace vero::boleto::teste
