// The default CNAB remittance records, field by field, and the remittance file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BancoTeste.h"

namespace vero::boleto::teste {
namespace {

namespace fs = std::filesystem;

// Characters a to b, 1-based.
std::string Pos(const std::string& r, size_t a, size_t b) { return r.substr(a - 1, b - a + 1); }

std::vector<std::string> Registros(const std::string& texto) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    const size_t fim = texto.find("\r\n", inicio);
    if (fim == std::string::npos) {
      ADD_FAILURE() << "record without CR LF";
      break;
    }
    linhas.push_back(texto.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return linhas;
}

class RemessaCNAB : public ::testing::Test {
 protected:
  void SetUp() override {
    PreencherCedente(boleto);
    banco = boleto.Banco()->BancoClass();
    banco->Numero = 237;
    banco->Nome = "BRADESCO";
    banco->IdentificacaoSistema = "MX";
    boleto.Cedente()->Nome = "Cedente de Teste";
    boleto.Cedente()->CodigoCedente = "4321";
    boleto.DataArquivo = vero::rtl::EncodeDate(2024, 3, 9);
  }
  TVidoZizave boleto;
  TVozuBancoClass* banco = nullptr;
};

TEST_F(RemessaCNAB, Header400CampoACampo) {
  std::vector<std::string> remessa;
  banco->MontarHeaderRemessa400(12, remessa);
  ASSERT_EQ(remessa.size(), 1u);
  const std::string& r = remessa[0];
  ASSERT_EQ(r.size(), 400u);
  EXPECT_EQ(Pos(r, 1, 11), "01REMESSA01");
  EXPECT_EQ(Pos(r, 12, 26), "COBRANCA       ");
  EXPECT_EQ(Pos(r, 27, 46), "00000000000000004321");
  EXPECT_EQ(Pos(r, 47, 76), "CEDENTE DE TESTE              ");
  EXPECT_EQ(Pos(r, 77, 79), "237");
  EXPECT_EQ(Pos(r, 80, 94), "BRADESCO       ");
  EXPECT_EQ(Pos(r, 95, 100), "090324");
  EXPECT_EQ(Pos(r, 101, 108), std::string(8, ' '));
  EXPECT_EQ(Pos(r, 109, 110), "MX");
  EXPECT_EQ(Pos(r, 111, 117), "0000012");
  EXPECT_EQ(Pos(r, 118, 394), std::string(277, ' '));
  EXPECT_EQ(Pos(r, 395, 400), "000001");
}

TEST_F(RemessaCNAB, Trailer400ContaOsRegistros) {
  std::vector<std::string> remessa{"header", "detalhe", "detalhe"};
  banco->MontarTrailerRemessa400(remessa);
  const std::string& r = remessa.back();
  ASSERT_EQ(r.size(), 400u);
  EXPECT_EQ(Pos(r, 1, 1), "9");
  EXPECT_EQ(Pos(r, 2, 394), std::string(393, ' '));
  EXPECT_EQ(Pos(r, 395, 400), "000004");
}

TEST_F(RemessaCNAB, RegistroMensagem400) {
  TVozuTitulo* titulo = boleto.CriarTituloNaLista();
  titulo->SetCarteira("9");
  banco->TamanhoMaximoNossoNum = 11;
  titulo->SetNossoNumero("12345678901");
  titulo->Mensagem = {"primeira"};
  EXPECT_EQ(banco->ComporRegistroMensagem400(titulo, 3), "");
  titulo->Mensagem = {"primeira", "Não receber após", "terceira"};
  const std::string r = banco->ComporRegistroMensagem400(titulo, 3);
  ASSERT_EQ(r.size(), 400u);
  EXPECT_EQ(Pos(r, 1, 1), "2");
  EXPECT_EQ(Pos(r, 2, 81), "Nao receber apos" + std::string(64, ' '));
  EXPECT_EQ(Pos(r, 82, 161), "terceira" + std::string(72, ' '));
  EXPECT_EQ(Pos(r, 162, 321), std::string(160, ' '));
  EXPECT_EQ(Pos(r, 322, 359), std::string(38, '0'));
  EXPECT_EQ(Pos(r, 360, 366), std::string(7, ' '));
  EXPECT_EQ(Pos(r, 367, 369), "009");
  EXPECT_EQ(Pos(r, 370, 374), "01234");
  EXPECT_EQ(Pos(r, 375, 381), "0006789");
  EXPECT_EQ(Pos(r, 382, 382), "0");
  EXPECT_EQ(Pos(r, 383, 393), "12345678901");
  EXPECT_EQ(Pos(r, 395, 400), "000004");
}

TEST_F(RemessaCNAB, Header240ArquivoELote) {
  TVozuCedente* c = boleto.Cedente();
  c->SetCNPJCPF("11222333000181");
  c->Convenio = "778899";
  c->ContaDigito = "12";
  banco->LayoutVersaoArquivo = 84;
  banco->LayoutVersaoLote = 42;
  banco->DensidadeGravacao = "6250";
  const std::string texto = banco->MontarHeaderRemessa240(31);
  const std::vector<std::string> r = Registros(texto + "\r\n");
  ASSERT_EQ(r.size(), 2u);
  const std::string& a = r[0];
  const std::string& l = r[1];
  ASSERT_EQ(a.size(), 240u);
  ASSERT_EQ(l.size(), 240u);
  EXPECT_EQ(c->DigitoVerificadorAgenciaConta, "2");
  EXPECT_EQ(Pos(a, 1, 8), "23700000");
  EXPECT_EQ(Pos(a, 18, 18), "2");
  EXPECT_EQ(Pos(a, 19, 32), "11222333000181");
  EXPECT_EQ(Pos(a, 33, 52), "00000000000000778899");
  EXPECT_EQ(Pos(a, 53, 58), "012345");
  EXPECT_EQ(Pos(a, 59, 70), "000000006789");
  EXPECT_EQ(Pos(a, 71, 71), "1");
  EXPECT_EQ(Pos(a, 72, 72), "2");
  EXPECT_EQ(Pos(a, 73, 102), "Cedente de Teste              ");
  EXPECT_EQ(Pos(a, 103, 132), "BRADESCO" + std::string(22, ' '));
  EXPECT_EQ(Pos(a, 143, 143), "1");
  EXPECT_EQ(Pos(a, 158, 163), "000031");
  EXPECT_EQ(Pos(a, 164, 171), "08406250");
  EXPECT_EQ(Pos(a, 172, 240), std::string(20, ' ') + "REMESSA-PRODUCAO" + std::string(33, ' '));
  EXPECT_EQ(Pos(l, 1, 18), "23700011R01  042 2");
  EXPECT_EQ(Pos(l, 19, 33), "011222333000181");
  EXPECT_EQ(Pos(l, 54, 59), "012345");
  EXPECT_EQ(Pos(l, 60, 73), "00000000678912");
  EXPECT_EQ(Pos(l, 184, 191), "00000031");
  EXPECT_EQ(Pos(l, 192, 199), Pos(a, 144, 151));
  EXPECT_EQ(Pos(l, 200, 207), "00000000");
  EXPECT_EQ(Pos(l, 208, 240), std::string(33, ' '));
}

class BancoComBeneficiario : public TVozuBancoClass {
 public:
  using TVozuBancoClass::TVozuBancoClass;
  std::string CodigoBeneficiarioHeader() override { return " 556677 "; }
};

TEST_F(RemessaCNAB, Header240ComCodigoDoBeneficiario) {
  BancoComBeneficiario layout(boleto.Banco());
  const std::string a = Registros(layout.MontarHeaderRemessa240(1) + "\r\n").at(0);
  EXPECT_EQ(Pos(a, 59, 72), "00000000556677");
}

TEST_F(RemessaCNAB, Trailer240ContaEZeraOsContadores) {
  const std::vector<std::string> lista{"header", "titulo 1", "titulo 2"};
  const std::vector<std::string> r = Registros(banco->MontarTrailerRemessa240(lista) + "\r\n");
  ASSERT_EQ(r.size(), 2u);
  ASSERT_EQ(r[0].size(), 240u);
  ASSERT_EQ(r[1].size(), 240u);
  EXPECT_EQ(Pos(r[0], 1, 8), "23700015");
  EXPECT_EQ(Pos(r[0], 18, 23), "000008");
  EXPECT_EQ(Pos(r[1], 1, 8), "23799999");
  EXPECT_EQ(Pos(r[1], 18, 29), "000001000010");

  banco->QtdeDetalhesLote = 4;
  banco->QtdeTitulosLote = 2;
  banco->ValorTotalLote = 1234.565;
  const std::vector<std::string> s = Registros(banco->MontarTrailerRemessa240(lista) + "\r\n");
  EXPECT_EQ(Pos(s[0], 18, 46), "000006000002" + std::string("00000000000123457"));
  EXPECT_EQ(banco->QtdeDetalhesLote, 0);
  EXPECT_EQ(banco->QtdeTitulosLote, 0);
  EXPECT_EQ(banco->ValorTotalLote, 0);
}

class ArquivoRemessa : public RemessaCNAB {
 protected:
  void SetUp() override {
    RemessaCNAB::SetUp();
    std::string modelo = (fs::temp_directory_path() / "boleto-remessa-XXXXXX").string();
    ASSERT_NE(mkdtemp(modelo.data()), nullptr);
    pasta = modelo;
  }
  void TearDown() override { fs::remove_all(pasta); }
  static std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  std::string pasta;
};

TEST_F(ArquivoRemessa, GravaCRLFEmWindows1252) {
  boleto.Cedente()->Nome = "Açúcar Ltda";
  boleto.CriarTituloNaLista();
  boleto.DirArqRemessa = pasta + "/sub/pasta";
  boleto.NomeArqRemessa = "teste.rem";
  const std::string nome = boleto.GerarRemessa(1);
  EXPECT_EQ(nome, pasta + "/sub/pasta/teste.rem");
  const std::string bytes = Ler(nome);
  ASSERT_EQ(bytes.size(), 2u * 402u);
  EXPECT_EQ(bytes.substr(400, 2), "\r\n");
  EXPECT_EQ(bytes.substr(802, 2), "\r\n");
  // Positions 47 to 76: one byte per letter, ç as E7.
  EXPECT_EQ(bytes.substr(46, 11), "A\xE7\xFA" "CAR LTDA");

  // Stripped, the letters lose their accents before the record is raised.
  boleto.RemoveAcentosArqRemessa = true;
  boleto.GerarRemessa(1);
  EXPECT_EQ(Ler(nome).substr(46, 11), "ACUCAR LTDA");
}

TEST_F(ArquivoRemessa, Cnab240TodasAsLinhasCom240) {
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  boleto.CriarTituloNaLista();
  boleto.CriarTituloNaLista();
  std::ostringstream out;
  boleto.DirArqRemessa = pasta;
  boleto.NomeArqRemessa = "x.rem";
  EXPECT_EQ(boleto.GerarRemessaStream(3, out), pasta + "/x.rem");
  const std::vector<std::string> r = Registros(out.str());
  // The base layout writes no details: headers and trailers only, the
  // trailer counting three segments for each title item.
  ASSERT_EQ(r.size(), 4u);
  for (const std::string& linha : r) EXPECT_EQ(linha.size(), 240u);
  EXPECT_EQ(Pos(r[2], 18, 23), "000008");
}

TEST_F(ArquivoRemessa, NomePadraoPulaOsExistentes) {
  char ddmm[8];
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  std::strftime(ddmm, sizeof ddmm, "%d%m", &tm);
  boleto.DirArqRemessa = pasta;
  boleto.CriarTituloNaLista();
  EXPECT_EQ(banco->NomeArquivoRemessa(), pasta + "/cb" + ddmm + "01.rem");
  std::ofstream(pasta + "/cb" + ddmm + "01.rem") << "x";
  EXPECT_EQ(boleto.GerarRemessa(1), pasta + "/cb" + ddmm + "02.rem");
  EXPECT_TRUE(fs::exists(pasta + "/cb" + ddmm + "02.rem"));
}

// No folder is the program's folder, whatever folder the process runs in.
TEST_F(ArquivoRemessa, PastaVaziaEhADoPrograma) {
  ::setenv("VERO_HOME", pasta.c_str(), 1);
  boleto.NomeArqRemessa = "so-o-nome.rem";
  boleto.CriarTituloNaLista();
  std::ostringstream out;
  EXPECT_EQ(boleto.GerarRemessaStream(1, out), pasta + "/so-o-nome.rem");
  boleto.NomeArqRemessa.clear();
  EXPECT_TRUE(banco->NomeArquivoRemessa().starts_with(pasta + "/cb")) << banco->NomeArquivoRemessa();
  ::unsetenv("VERO_HOME");
}

TEST_F(ArquivoRemessa, Banco77UsaONumeroDaRemessa) {
  banco->Numero = 77;
  boleto.NomeArqRemessa = "dado.rem";
  boleto.CriarTituloNaLista();
  std::ostringstream out;
  boleto.GerarRemessaStream(5, out);
  EXPECT_EQ(boleto.NumeroArquivo, 5);
  EXPECT_EQ(boleto.NomeArqRemessa, "");
}

TEST_F(ArquivoRemessa, ConferenciasAntesDeEscrever) {
  std::ostringstream out;
  try {
    boleto.GerarRemessaStream(1, out);
    FAIL();
  } catch (const EVidoZizave& e) {
    EXPECT_EQ(e.Message(), "Lista de Boletos está vazia");
  }
  boleto.CriarTituloNaLista();
  struct Caso {
    void (*limpar)(TVozuCedente*);
    const char* mensagem;
  };
  const Caso casos[] = {
      {[](TVozuCedente* c) { c->Nome.clear(); }, "Nome do cedente não informado"},
      {[](TVozuCedente* c) { c->SetConta(""); }, "Conta não informada"},
      {[](TVozuCedente* c) { c->ContaDigito.clear(); }, "Dígito da conta não informado"},
      {[](TVozuCedente* c) { c->SetAgencia(""); }, "Agência não informada"},
      {[](TVozuCedente* c) { c->AgenciaDigito.clear(); }, "Dígito da agência não informado"},
  };
  for (const Caso& caso : casos) {
    PreencherCedente(boleto);
    caso.limpar(boleto.Cedente());
    try {
      boleto.GerarRemessaStream(1, out);
      ADD_FAILURE() << caso.mensagem;
    } catch (const EVidoZizave& e) {
      EXPECT_EQ(e.Message(), caso.mensagem);
    }
  }
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace vero::boleto::teste
