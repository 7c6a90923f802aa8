// Banco da Amazônia (003): the nosso-número digit recomputed from its rule,
// lengths by carteira and agreement, the free field and barcode of both
// kinds of carteira after the factor restart, the remittance file name,
// the CNAB 240 records position by position, a remittance read back through
// a return built from it, the return readers, and the occurrence and
// reason tables both ways for both layouts.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoAmazonia.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TA = TVozuBancoAmazonia;
namespace fs = std::filesystem;

const std::string kMensagemConvenio = "Banco da Amazonia requer que o número do convênio seja informado.";

// Characters 1 to 11 weighed from the left by 7, 8, 9, 2, ..., 9 (blanks
// count as 0); remainder 0 gives "0", 1 gives "X", else 11 minus it.
std::string DigitoPelaRegra(const std::string& texto16) {
  const int pesos[11] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  int soma = 0;
  for (size_t i = 0; i < 11 && i < texto16.size(); ++i)
    if (texto16[i] >= '0' && texto16[i] <= '9') soma += (texto16[i] - '0') * pesos[i];
  const int resto = soma % 11;
  return resto == 0 ? "0" : resto == 1 ? "X" : std::to_string(11 - resto);
}

class Amazonia : public ::testing::Test {
 protected:
  Amazonia() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDaAmazonia);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("123");
    c->AgenciaDigito = "4";
    c->SetConta("12345");
    c->ContaDigito = "6";
    c->Convenio = "1234";
    c->CodigoCedente = "12345";
  }
  TA& Banco() { return *static_cast<TA*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.LayoutRemessa = L::c240;
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.NomeArqRemessa = "amazonia.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Amazonia, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 3);
  EXPECT_EQ(boleto.Banco()->Digito(), 5);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banco da Amazônia");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 16);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 7);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 3);
  EXPECT_EQ(boleto.Banco()->CodigosMoraAceitos(), "123");
  EXPECT_NE(dynamic_cast<TA*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoDaAmazonia).Classe, "TVozuBancoAmazonia");
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Pagar preferencialmente nas agencias do Banco da Amazônia");
  // Carteira 1 is stored in three digits, the account in seven.
  EXPECT_EQ(Titulo("1", "1")->Carteira(), "001");
  EXPECT_EQ(boleto.Cedente()->Conta(), "0012345");
}

TEST_F(Amazonia, RestoEDigitoDosExemplos) {
  struct Caso {
    std::string texto, resto, digito;
  };
  for (const Caso& c : {Caso{"0000001234567890", "5", "6"}, Caso{"12345678901" + Brancos(5), "10", "1"},
                        Caso{"1000001" + Brancos(9), "1", "X"}, Caso{Zeros(11) + "98765", "0", "0"},
                        Caso{"", "0", "0"}, Caso{"1A", "7", "4"}}) {
    EXPECT_EQ(CalculaRestoModulo11(c.texto), c.resto) << c.texto;
    EXPECT_EQ(DigitoPelaRegra(c.texto), c.digito) << c.texto;
  }
}

TEST_F(Amazonia, TamanhoDoNossoNumeroPorCarteiraEConvenio) {
  struct Caso {
    const char *carteira, *convenio;
    int tamanho;
  };
  for (const Caso& c : {Caso{"001", "1234", 20}, Caso{"001", "1234567", 20}, Caso{"002", "1234", 16},
                        Caso{"002", "12", 16}, Caso{"002", " 1234 ", 16}, Caso{"002", "12345", 10},
                        Caso{"011", "1234567", 10}, Caso{"1", "12345", 20}}) {
    boleto.Cedente()->Convenio = c.convenio;
    TVozuTitulo* t = Titulo(c.carteira, "7");
    EXPECT_EQ(t->GetNossoNumero().size(), static_cast<size_t>(c.tamanho)) << c.carteira << "/" << c.convenio;
    EXPECT_EQ(Banco().AjustaTamanhoNossoNumero(t), std::string(static_cast<size_t>(c.tamanho - 1), '0') + "7");
  }
  boleto.Cedente()->Convenio = "12345";
  EXPECT_THROW(Titulo("002", "12345678901"), EVidoZizave);
}

TEST_F(Amazonia, SemConvenioNadaDoNossoNumeroFunciona) {
  TVozuTitulo* t = Titulo("002", "12345");
  boleto.Cedente()->Convenio = "";
  std::vector<std::function<void()>> operacoes = {
      [&] { t->SetNossoNumero("1"); },
      [&] { t->GetNossoNumero(); },
      [&] { boleto.Banco()->DigitoNossoNumero(t); },
      [&] { boleto.Banco()->FormataNossoNumero(t); },
      [&] { boleto.Banco()->ComporCodigoBarras(t); },
      [&] { Banco().MontarDetalheRemessa240(t); },
  };
  for (size_t i = 0; i < operacoes.size(); ++i) {
    try {
      operacoes[i]();
      ADD_FAILURE() << i;
    } catch (const EVidoZizave& e) {
      EXPECT_EQ(std::string(e.what()), kMensagemConvenio) << i;
    }
  }
}

TEST_F(Amazonia, DigitoDoNossoNumeroPelaRegra) {
  for (int n = 1; n <= 400; ++n) {
    const std::string numero = std::to_string(static_cast<int64_t>(n) * 2654435761LL % 100000000000LL);
    TVozuTitulo* outra = Titulo("002", numero);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(outra), DigitoPelaRegra(std::string(16 - numero.size(), '0') + numero))
        << numero;
    // Carteira 001 keeps 20 digits; the digit weighs the first 16.
    TVozuTitulo* distinta = Titulo("001", numero);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(distinta),
              DigitoPelaRegra((std::string(20 - numero.size(), '0') + numero).substr(0, 16)))
        << numero;
  }
  // A nosso número taken from the web answer is blank-filled in carteira 001.
  TVozuTitulo* web = Titulo("001", "0");
  web->RetornoWeb()->DadosRet.TituloRet.NossoNumero = "1000001";
  EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(web), "X");
  TVozuTitulo* web2 = Titulo("001", "0");
  web2->RetornoWeb()->DadosRet.TituloRet.NossoNumero = "12345678901";
  EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(web2), "1");
  // Only the first 11 characters count: the last five digits change nothing.
  EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(Titulo("002", "99999")), "0");
}

TEST_F(Amazonia, NossoNumeroECedenteImpressos) {
  struct Caso {
    const char *carteira, *convenio, *nosso, *impresso;
  };
  for (const Caso& c : {Caso{"002", "1234", "1234567890", "0000001234567890.6"},
                        Caso{"002", "1234", "1000001000000000", "1000001000000000.X"},
                        Caso{"002", "12345", "1234567890", "1234567890"},
                        Caso{"002", "123", "5", "0000000000000005"},
                        Caso{"001", "1234", "42", "00000000000000000042"}}) {
    boleto.Cedente()->Convenio = c.convenio;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(Titulo(c.carteira, c.nosso)), c.impresso) << c.nosso;
  }
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), "123-4 / 12345-6");
  boleto.Cedente()->SetConta("12A45");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), "123-4 / 0-6");
}

TEST_F(Amazonia, CodigoDeBarrasDasDuasCarteirasApos2025) {
  struct Caso {
    const char *carteira, *nosso;
    std::string campoLivre;
  };
  // 2025-03-01 is 7 days into the restarted factor.
  for (const Caso& c : {Caso{"002", "1234567890", "1234" "1234" "0000001234567890" "8"},
                        Caso{"001", "987654321", "1234" "7654321" "010325" "00000000"}}) {
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    ASSERT_EQ(barras.size(), 44u) << c.carteira;
    EXPECT_EQ(barras.substr(0, 4), "0039");
    EXPECT_EQ(barras.substr(5, 4), "1007");
    EXPECT_EQ(barras.substr(9, 10), "0000030000");
    EXPECT_EQ(barras.substr(19), c.campoLivre) << c.carteira;
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << c.carteira;

    const std::string linha = boleto.Banco()->ComporLinhaDigitavel(barras, t);
    const std::string campo1 = barras.substr(0, 4) + barras.substr(19, 5);
    const std::string campo2 = barras.substr(24, 10), campo3 = barras.substr(34, 10);
    EXPECT_EQ(linha, campo1.substr(0, 5) + "." + campo1.substr(5) + Modulo10(campo1) + " " + campo2.substr(0, 5) +
                         "." + campo2.substr(5) + Modulo10(campo2) + " " + campo3.substr(0, 5) + "." +
                         campo3.substr(5) + Modulo10(campo3) + " " + barras[4] + " " + barras.substr(5, 14));
  }
  // A branch of another width would shift the barcode: it is refused.
  boleto.Cedente()->SetAgencia("12A4");
  EXPECT_THROW(boleto.Banco()->ComporCodigoBarras(Titulo("001", "1")), EVidoZizave);
}

TEST_F(Amazonia, NomeDoArquivoDeRemessa) {
  const fs::path pasta = fs::temp_directory_path() / ("vero-amazonia-nome-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  boleto.DirArqRemessa = pasta.string();
  boleto.LayoutRemessa = L::c240;
  const std::string hoje = FormatarData("yyyymmdd", vero::rtl::Now());
  const std::string radical = (pasta / ("VAN_AMZ" + hoje + "0000012345_CNAB240REM")).string();
  EXPECT_EQ(boleto.Banco()->NomeArquivoRemessa(), radical + ".001");
  std::ofstream(radical + ".001") << "x";
  EXPECT_EQ(boleto.Banco()->NomeArquivoRemessa(), radical + ".002");
  boleto.LayoutRemessa = L::c400;
  EXPECT_EQ(boleto.Banco()->NomeArquivoRemessa(), (pasta / ("VAN_AMZ" + hoje + "0000012345_CNAB400REM.001")).string());
  // Every counter taken: no name is reused.
  boleto.LayoutRemessa = L::c240;
  for (int i = 2; i <= 999; ++i) std::ofstream(radical + "." + ZerosEsquerda(i, 3)) << "x";
  EXPECT_THROW(boleto.Banco()->NomeArquivoRemessa(), EVidoZizave);
  boleto.NomeArqRemessa = "fixo.rem";
  EXPECT_EQ(boleto.Banco()->NomeArquivoRemessa(), (pasta / "fixo.rem").string());
  fs::remove_all(pasta);
}

TEST_F(Amazonia, RemessasSucessivasEmArquivosProprios) {
  const fs::path pasta = fs::temp_directory_path() / ("vero-amazonia-arquivos-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  boleto.DirArqRemessa = pasta.string();
  boleto.LayoutRemessa = L::c240;
  Titulo("002", "1");
  const std::string primeiro = boleto.GerarRemessa(1);
  Titulo("002", "2");
  const std::string segundo = boleto.GerarRemessa(2);
  EXPECT_EQ(primeiro.substr(primeiro.size() - 4), ".001");
  EXPECT_EQ(segundo.substr(segundo.size() - 4), ".002");
  // The first file is still the one-title remittance, with CR LF ends.
  for (const auto& [nome, titulos] : {std::pair{primeiro, 1}, std::pair{segundo, 2}}) {
    std::ifstream f(nome, std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::vector<std::string> linhas = Linhas(texto);
    ASSERT_EQ(linhas.size(), static_cast<size_t>(4 + 3 * titulos)) << nome;
    EXPECT_EQ(texto.size(), linhas.size() * 242) << nome;
    EXPECT_EQ(linhas[0].substr(157, 6), ZerosEsquerda(titulos, 6)) << nome;
  }
  fs::remove_all(pasta);
}

TEST_F(Amazonia, Remessa240PosicaoAPosicao) {
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  boleto.Cedente()->Convenio = "12345";
  TVozuTitulo* a = Titulo("002", "12345");
  a->NumeroDocumento = "DOC-1";
  a->SeuNumero = "SEU-1";
  a->DataDocumento = EncodeDate(2025, 2, 1);
  a->ValorMoraJuros = 1.5;
  a->DataMoraJuros = EncodeDate(2024, 5, 10);
  a->PercentualMulta = 2;
  a->ValorDesconto = Currency::FromDouble(10);
  a->DataDesconto = EncodeDate(2025, 2, 20);
  a->ValorIOF = Currency::FromDouble(0.12);
  a->ValorAbatimento = Currency::FromDouble(3.45);
  a->Aceite = TVozuAceiteTitulo::atSim;
  a->SetDataProtesto(EncodeDate(2025, 3, 4));
  a->OcorrenciaOriginal()->Tipo = T::toRemessaProtestar;
  TVozuSacado* s = a->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  s->CNPJCPF = "11.222.333/0001-81";
  s->NomeSacado = "Pagador Um";
  s->Logradouro = "Rua Ávila";
  s->Numero = "10";
  s->Complemento = "sl 2";
  s->Bairro = "Centro";
  s->CEP = "66000-000";
  s->Cidade = "Belém";
  s->UF = "PA";
  // Carteira 11 numbered by the bank without a nosso número.
  TVozuTitulo* b = Titulo("011", "0");
  b->EspecieDoc = "NP";
  b->SetDataProtesto(EncodeDate(2025, 3, 11));
  b->DataBaixa = EncodeDate(2025, 3, 31);
  TVozuTitulo* c = Titulo("002", "1");
  c->EspecieDoc = "XX";
  c->DataBaixa = EncodeDate(2025, 3, 31);
  c->OcorrenciaOriginal()->Tipo = T::toRemessaDispensarJuros;

  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 13u);
  const std::string hoje = FormatarData("ddmmyyyy", vero::rtl::Now());
  ConferePosicoes(r[0], 240,
                  {{1, 3, "003"}, {4, 4, "0000"}, {8, 1, "0"}, {9, 9, Brancos(9)}, {18, 1, "2"},
                   {19, 14, "12345678000195"}, {33, 20, "12345" + Brancos(15)}, {53, 5, "00123"}, {58, 1, "4"},
                   {59, 12, "000000012345"}, {71, 1, "6"}, {72, 1, " "}, {73, 30, "Cedente de Teste" + Brancos(14)},
                   {103, 30, "BANCO DA AMAZONIA" + Brancos(13)}, {133, 10, Brancos(10)}, {143, 1, "1"},
                   {144, 8, hoje}, {158, 6, "000007"}, {164, 3, "090"}, {167, 5, "00000"}, {172, 20, Brancos(20)},
                   {192, 20, "REMESSA-PRODUCAO    "}, {212, 29, Brancos(29)}},
                  "cabeçalho de arquivo");
  ConferePosicoes(r[1], 240,
                  {{1, 3, "003"}, {4, 4, "0001"}, {8, 1, "1"}, {9, 1, "R"}, {10, 2, "01"}, {12, 2, "  "},
                   {14, 3, "047"}, {17, 1, " "}, {18, 1, "2"}, {19, 15, "012345678000195"},
                   {34, 20, "12345" + Brancos(15)}, {54, 5, "00123"}, {59, 1, "4"}, {60, 12, "000000012345"},
                   {72, 1, "6"}, {73, 1, " "}, {74, 30, "Cedente de Teste" + Brancos(14)}, {104, 80, Brancos(80)},
                   {184, 8, "00000007"}, {192, 8, hoje}, {200, 8, "00000000"}, {208, 33, Brancos(33)}},
                  "cabeçalho de lote");
  ConferePosicoes(r[2], 240,
                  {{1, 3, "003"}, {4, 4, "0001"}, {8, 1, "3"}, {9, 5, "00001"}, {14, 1, "P"}, {15, 1, " "},
                   {16, 2, "09"}, {18, 5, "00123"}, {23, 1, "4"}, {24, 12, "000000012345"}, {36, 1, "6"},
                   {37, 1, " "}, {38, 20, "0123450" + Brancos(13)}, {58, 1, "2"}, {59, 1, "1"}, {60, 1, "1"},
                   {61, 2, "11"}, {63, 15, "DOC-1" + Brancos(10)}, {78, 8, "01032025"},
                   {86, 15, "000000000030000"}, {101, 5, "00123"}, {106, 1, "4"}, {107, 2, "02"}, {109, 1, "A"},
                   {110, 8, "01022025"}, {118, 1, "1"}, {119, 8, "10052024"}, {127, 15, "000000000000150"},
                   {142, 1, "1"}, {143, 8, "20022025"}, {151, 15, "000000000001000"}, {166, 15, "000000000000012"},
                   {181, 15, "000000000000345"}, {196, 25, "SEU-1" + Brancos(20)}, {221, 1, "2"}, {222, 2, "03"},
                   {224, 1, "2"}, {225, 3, "000"}, {228, 2, "09"}, {230, 10, Zeros(10)}, {240, 1, " "}},
                  "P do primeiro");
  ConferePosicoes(r[3], 240,
                  {{9, 5, "00002"}, {14, 1, "Q"}, {16, 2, "09"}, {18, 1, "2"}, {19, 15, "011222333000181"},
                   {34, 40, Brancos(30) + "Pagador Um"}, {74, 40, Brancos(23) + "Rua Avila 10 sl 2"},
                   {114, 15, Brancos(9) + "Centro"}, {129, 8, "66000-00"}, {137, 15, Brancos(10) + "Belem"},
                   {152, 2, "PA"}, {154, 1, "0"}, {155, 15, Zeros(15)}, {170, 40, Brancos(40)}, {210, 3, "000"},
                   {213, 28, Brancos(28)}},
                  "Q do primeiro");
  ConferePosicoes(r[4], 240,
                  {{9, 5, "00003"}, {14, 1, "R"}, {16, 2, "09"}, {18, 1, "0"}, {19, 8, Zeros(8)},
                   {27, 15, Zeros(15)}, {42, 1, "0"}, {43, 8, Zeros(8)}, {51, 15, Zeros(15)}, {66, 1, "2"},
                   {67, 8, "10052024"}, {75, 15, "000000000000200"}, {90, 110, Brancos(110)}, {200, 8, Zeros(8)},
                   {208, 3, "000"}, {211, 5, Zeros(5)}, {216, 1, "0"}, {217, 12, Zeros(12)}, {229, 3, "000"},
                   {232, 9, Brancos(9)}},
                  "R do primeiro");
  // Carteira 11 by the bank without number: zeros and a blank digit.
  ConferePosicoes(r[5], 240,
                  {{9, 5, "00004"}, {16, 2, "01"}, {38, 20, "000000" + Brancos(14)}, {58, 1, "1"}, {107, 2, "12"},
                   {109, 1, "N"}, {110, 8, Zeros(8)}, {118, 1, "3"}, {119, 23, Zeros(23)}, {142, 1, "0"},
                   {143, 23, Zeros(23)}, {221, 1, "1"}, {222, 2, "10"}, {224, 1, "1"}, {225, 3, "030"}},
                  "P do segundo");
  EXPECT_EQ(r[7].substr(65, 24), "0" + Zeros(8) + Zeros(15));
  ConferePosicoes(r[8], 240,
                  {{9, 5, "00007"}, {16, 2, "31"}, {38, 20, "0000010" + Brancos(13)}, {107, 2, "XX"},
                   {221, 1, "3"}, {222, 2, "00"}, {224, 1, "3"}, {225, 3, "030"}},
                  "P do terceiro");
  EXPECT_EQ(r[10].substr(8, 6), "00009R");
  ConferePosicoes(r[11], 240,
                  {{1, 3, "003"}, {4, 4, "0001"}, {8, 1, "5"}, {9, 9, Brancos(9)}, {18, 6, "000011"},
                   {24, 92, "000000" + Zeros(17) + "000000" + Zeros(17) + "000000" + Zeros(17) + "000000" + Zeros(17)},
                   {116, 125, Brancos(125)}},
                  "trailer de lote");
  ConferePosicoes(r[12], 240,
                  {{1, 3, "003"}, {4, 4, "9999"}, {8, 1, "9"}, {9, 9, Brancos(9)}, {18, 6, "000001"},
                   {24, 6, "000013"}, {30, 6, Brancos(6)}, {36, 205, Brancos(205)}},
                  "trailer de arquivo");
  // The document kinds were replaced on the titles, and stay so.
  EXPECT_EQ(a->EspecieDoc, "02");
  EXPECT_EQ(b->EspecieDoc, "12");
  EXPECT_EQ(c->EspecieDoc, "XX");
  EXPECT_EQ(Remessa()[2].substr(106, 2), "02");
}

TEST_F(Amazonia, Remessa240CasosDoNossoNumeroEDoEmissor) {
  struct Caso {
    const char *convenio, *carteira, *nosso;
    TVozuResponEmissao emissao;
    std::string posicoes38, emissor;
  };
  using R = TVozuResponEmissao;
  const std::string nosso16 = "0000000000012345";
  for (const Caso& c : {
           // 16 digits: the significant ones and the digit, within 7.
           Caso{"1234", "002", "12345", R::tbCliEmite, "012345" + DigitoPelaRegra(nosso16), "22"},
           // Seven characters of agreement: no digit.
           Caso{"1234567", "002", "12345", R::tbBancoReemite, "0012345", "41"},
           // Carteira 001: no digit either.
           Caso{"1234", "001", "12345", R::tbBancoNaoReemite, "0012345", "52"},
           // The field holds seven: a longer number and its digit keep
           // their first seven.
           Caso{"12345", "002", "1234567", R::tbCliEmite, "1234567", "22"},
           Caso{"1234", "002", "1234567890123456", R::tbCliEmite, "1234567", "22"},
           Caso{"1234", "002", "123456", R::tbCliEmite, "123456" + DigitoPelaRegra("0000000000123456"), "22"},
           // A kind without a code of its own writes the base's.
           Caso{"12345", "015", "0", R::tbBancoPreEmite, "000000 ", "02"},
           Caso{"12345", "015", "0", R::tbCliEmite, "0000000", "22"},
       }) {
    boleto.ListadeBoletos()->Clear();
    boleto.Cedente()->Convenio = c.convenio;
    boleto.Cedente()->ResponEmissao = c.emissao;
    Titulo(c.carteira, c.nosso);
    const std::vector<std::string> r = Remessa();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[2].substr(37, 20), c.posicoes38 + Brancos(20 - static_cast<int>(c.posicoes38.size())))
        << c.convenio << " " << c.nosso;
    EXPECT_EQ(r[2].substr(60, 2), c.emissor) << c.convenio << " " << c.nosso;
  }
}

TEST_F(Amazonia, Remessa240ProtestoEBaixa) {
  struct Caso {
    int protesto, baixa;
    T ocorrencia;
    std::string esperado;  // positions 221-227
  };
  for (const Caso& c : {Caso{3, 0, T::toRemessaRegistrar, "2032000"}, Caso{10, 0, T::toRemessaRegistrar, "1102000"},
                        Caso{5, 0, T::toRemessaRegistrar, "2052000"}, Caso{0, 0, T::toRemessaRegistrar, "3001000"},
                        Caso{-2, 0, T::toRemessaRegistrar, "3001000"}, Caso{10, 30, T::toRemessaRegistrar, "1101030"},
                        Caso{0, 30, T::toRemessaDispensarJuros, "3003030"}, Caso{99, 999, T::toRemessaRegistrar, "1991999"}}) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("002", "1");
    if (c.protesto != 0) t->SetDataProtesto(t->Vencimento() + c.protesto);
    if (c.baixa != 0) t->DataBaixa = t->Vencimento() + c.baixa;
    t->OcorrenciaOriginal()->Tipo = c.ocorrencia;
    EXPECT_EQ(Remessa()[2].substr(220, 7), c.esperado) << c.protesto << " " << c.baixa;
  }
  // Counts that do not fit their fields are refused, naming the title.
  for (const auto& [protesto, baixa] : {std::pair{100, 0}, std::pair{0, 1000}}) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("002", "1");
    t->NumeroDocumento = "NF-77";
    if (protesto != 0) t->SetDataProtesto(t->Vencimento() + protesto);
    if (baixa != 0) t->DataBaixa = t->Vencimento() + baixa;
    try {
      Remessa();
      ADD_FAILURE() << protesto << " " << baixa;
    } catch (const EVidoZizave& e) {
      EXPECT_NE(std::string(e.what()).find("NF-77"), std::string::npos) << e.what();
    }
  }
}

TEST_F(Amazonia, Remessa240EmHomologacaoEOcorrencias) {
  boleto.Homologacao = true;
  const std::vector<std::pair<T, std::string>> codigos = {
      {T::toRemessaRegistrar, "01"},          {T::toRemessaBaixar, "02"},
      {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
      {T::toRemessaAlterarVencimento, "06"},  {T::toRemessaConcederDesconto, "07"},
      {T::toRemessaCancelarDesconto, "08"},   {T::toRemessaProtestar, "09"},
      {T::toRemessaCancelarInstrucaoProtesto, "10"}, {T::toRemessaAlterarNomeEnderecoSacado, "12"},
      {T::toRemessaDispensarJuros, "31"},     {T::toRemessaNaoProtestar, "01"}};
  for (const auto& [tipo, codigo] : codigos) Titulo("002", "1")->OcorrenciaOriginal()->Tipo = tipo;
  const std::vector<std::string> r = Remessa();
  EXPECT_EQ(r[0].substr(191, 20), "REMESSA-TESTE       ");
  for (size_t i = 0; i < codigos.size(); ++i)
    for (size_t s = 0; s < 3; ++s) EXPECT_EQ(r[2 + 3 * i + s].substr(15, 2), codigos[i].second) << i << " " << s;
  // The trailer marks 20-digit nosso números when the length is set so.
  boleto.Banco()->SetTamanhoMaximoNossoNum(20);
  EXPECT_EQ(Linhas(Banco().MontarTrailerRemessa240({"h"}))[1].substr(29, 6), "000003");
}

TEST_F(Amazonia, Remessa400Recusada) {
  Titulo("002", "1");
  const fs::path pasta = fs::temp_directory_path() / ("vero-amazonia-400-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  boleto.DirArqRemessa = pasta.string();
  boleto.LayoutRemessa = L::c400;
  try {
    boleto.GerarRemessa(1);
    ADD_FAILURE();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "CNAB 400 não implementado.");
  }
  EXPECT_TRUE(fs::is_empty(pasta));
  std::vector<std::string> lista;
  EXPECT_THROW(Banco().MontarDetalheRemessa400(boleto.ListadeBoletos()->GetObject(0), lista), vero::rtl::Exception);
  EXPECT_THROW(Banco().MontarTrailerRemessa400(lista), vero::rtl::Exception);
  fs::remove_all(pasta);
}

// A return header of the bank for the assignor of the fixture.
std::string Cabecalho240(const std::string& cnpj = "12345678000195") {
  std::string h(240, ' ');
  Por(h, 1, "00300000");
  Por(h, 18, "2" + cnpj + "00001234");
  Por(h, 53, "00123" "4" "000000012345" "6");
  Por(h, 73, "CEDENTE DO ARQUIVO");
  Por(h, 143, "2" "05032025" "101010" "000042");
  return h;
}

std::string SegmentoT(const std::string& ocorrencia, const std::string& carteira, const std::string& nosso) {
  std::string t(240, ' ');
  Por(t, 1, "00300013");
  Por(t, 14, "T " + ocorrencia);
  Por(t, 38, nosso);
  Por(t, 58, carteira);
  Por(t, 59, "DOC-T");
  Por(t, 74, "15032025" "000000000012345");
  Por(t, 106, "SEU-T");
  Por(t, 199, "000000000000250");
  return t;
}

std::string SegmentoU() {
  std::string u(240, '0');
  Por(u, 1, "00300013");
  Por(u, 14, "U ");
  Por(u, 18, "000000000000101" "000000000000202" "000000000000303" "000000000000404" "000000000012345");
  Por(u, 108, "000000000000505" "000000000000606" "02032025" "03032025");
  return u;
}

std::string Arquivo(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\r\n";
  return texto;
}

TEST_F(Amazonia, Retorno240) {
  const std::string trailer = "00399999" + Brancos(232);
  std::string t1 = SegmentoT("06", "2", "12345");
  std::string t2 = SegmentoT("03", "1", "00000000000000000099");
  Por(t2, 214, "A1" "  " "63");
  std::istringstream entrada(Arquivo({Cabecalho240(), SegmentoU(), t1, SegmentoU(), t2, trailer}));
  boleto.LerRetorno(entrada);
  EXPECT_EQ(boleto.LayoutRemessa, L::c240);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 5));
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente de Teste");
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->Carteira(), "002");
  EXPECT_EQ(a->GetNossoNumero(), "0000000000012345");
  EXPECT_EQ(a->SeuNumero, "SEU-T" + Brancos(20));
  EXPECT_EQ(a->NumeroDocumento, "DOC-T" + Brancos(10));
  EXPECT_EQ(a->Vencimento(), EncodeDate(2025, 3, 15));
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(123.45));
  EXPECT_EQ(a->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_TRUE(a->MotivoRejeicaoComando.empty());
  EXPECT_DOUBLE_EQ(a->ValorMoraJuros, 1.01);
  EXPECT_EQ(a->ValorDesconto, Currency::FromDouble(2.02));
  EXPECT_EQ(a->ValorAbatimento, Currency::FromDouble(3.03));
  EXPECT_EQ(a->ValorIOF, Currency::FromDouble(4.04));
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(123.45));
  EXPECT_EQ(a->ValorOutrasDespesas, Currency::FromDouble(5.05));
  EXPECT_EQ(a->ValorOutrosCreditos, Currency::FromDouble(6.06));
  EXPECT_EQ(a->DataOcorrencia, EncodeDate(2025, 3, 2));
  EXPECT_EQ(a->DataCredito, EncodeDate(2025, 3, 3));
  // Carteira "1" becomes "001", with a 20-digit nosso número; a reason that
  // is no number keeps its two characters as text.
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->Carteira(), "001");
  EXPECT_EQ(b->GetNossoNumero(), "00000000000000000099");
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(b->MotivoRejeicaoComando, (std::vector<std::string>{"A1", "63"}));
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"A1", "63"}));
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 16);

  // A kind with a text for code 0 gives it to a reason that is no number.
  std::string t3 = SegmentoT("02", "2", "1");
  Por(t3, 214, "A1");
  std::istringstream confirmada(Arquivo({Cabecalho240(), t3, trailer}));
  boleto.LerRetorno(confirmada);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"00-Por meio magnético"});

  // An agreement of six characters moves the nosso número to position 44.
  boleto.Cedente()->Convenio = "123456";
  std::string t4 = SegmentoT("06", "2", "999999" "4321");
  std::istringstream seis(Arquivo({Cabecalho240(), t4, SegmentoU(), trailer}));
  boleto.LerRetorno(seis);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetNossoNumero(), "0000004321");
}

TEST_F(Amazonia, Retorno240Recusas) {
  const std::string trailer = "00399999" + Brancos(232);
  boleto.NomeArqRetorno = "amz.ret";
  std::string outro = Cabecalho240();
  Por(outro, 1, "004");
  try {
    Banco().ProcessarRetorno240({outro, trailer});
    ADD_FAILURE();
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "amz.retnão é um arquivo de retorno do Banco da Amazônia");
  }
  std::istringstream alheio(Arquivo({Cabecalho240("11222333000181"), SegmentoT("06", "2", "1"), trailer}));
  try {
    boleto.LerRetorno(alheio);
    ADD_FAILURE();
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "CNPJ\\CPF do arquivo inválido");
  }
  // Read into the assignor instead when asked to.
  boleto.LeCedenteRetorno = true;
  alheio.clear();
  boleto.LerRetorno(alheio);
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "11.222.333/0001-81");
  EXPECT_EQ(boleto.Cedente()->Convenio, "1234");
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE DO ARQUIVO");
  EXPECT_EQ(boleto.Cedente()->Conta(), "0012345");
  EXPECT_EQ(boleto.Cedente()->AgenciaDigito, "4");

  // A nosso número too long for its carteira stops the read; the titles
  // before it stay, and the length goes back to 16.
  boleto.LeCedenteRetorno = false;
  boleto.Cedente()->SetCNPJCPF("12345678000195");
  boleto.Cedente()->Convenio = "12345";
  std::istringstream longo(Arquivo({Cabecalho240(), SegmentoT("06", "2", "7"),
                                    SegmentoT("06", "2", "12345678901234"), trailer}));
  EXPECT_THROW(boleto.LerRetorno(longo), EVidoZizave);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 16);
  TVozuTitulo* depois = Titulo("002", "1234567890");
  EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(depois), DigitoPelaRegra("0000001234567890"));
}

TEST_F(Amazonia, Remessa240LidaDeVoltaPorUmRetorno) {
  TVozuTitulo* a = Titulo("002", "12345");
  a->NumeroDocumento = "A1";
  a->SeuNumero = "S-A";
  TVozuTitulo* b = Titulo("003", "987");
  b->SetVencimento(EncodeDate(2026, 1, 15));
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  b->NumeroDocumento = "B2";
  Titulo("004", "987654")->NumeroDocumento = "C3";
  const std::vector<std::string> r = Remessa();

  // The return carries the header's assignor and, per title, what the
  // bank received in segment P: the nosso número without its digit.
  std::string cabecalho(240, ' ');
  Por(cabecalho, 1, "00300000");
  Por(cabecalho, 18, r[0].substr(17, 54));
  Por(cabecalho, 143, "2" "10032025" "000000" "000008");
  std::vector<std::string> linhas = {cabecalho};
  for (const std::string& p : r) {
    if (p.substr(7, 1) != "3" || p[13] != 'P') continue;
    std::string t(240, ' ');
    Por(t, 1, "00300013");
    Por(t, 14, "T 06");
    const std::string nosso = vero::rtl::Trim(p.substr(37, 20));
    Por(t, 38, nosso.substr(0, nosso.size() - 1));
    Por(t, 58, p.substr(57, 1));
    Por(t, 59, p.substr(62, 15));
    Por(t, 74, p.substr(77, 8));
    Por(t, 82, p.substr(85, 15));
    Por(t, 106, p.substr(195, 25));
    std::string u(240, '0');
    Por(u, 1, "00300013");
    Por(u, 14, "U ");
    Por(u, 78, p.substr(85, 15));
    Por(u, 138, "11032025" "12032025");
    linhas.push_back(t);
    linhas.push_back(u);
  }
  linhas.push_back("00399999" + Brancos(232));

  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDaAmazonia);
  lido.Cedente()->SetCNPJCPF("12345678000195");
  lido.Cedente()->Convenio = "1234";
  std::istringstream entrada(Arquivo(linhas));
  lido.LerRetorno(entrada);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero()) << i;
    EXPECT_EQ(recebido->Carteira(), enviado->Carteira()) << i;
    EXPECT_EQ(vero::rtl::Trim(recebido->NumeroDocumento), enviado->NumeroDocumento) << i;
    EXPECT_EQ(vero::rtl::Trim(recebido->SeuNumero), enviado->SeuNumero) << i;
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento()) << i;
    EXPECT_EQ(recebido->ValorRecebido, enviado->ValorDocumento()) << i;
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento()) << i;
    EXPECT_EQ(recebido->DataOcorrencia, EncodeDate(2025, 3, 11)) << i;
    EXPECT_EQ(recebido->DataCredito, EncodeDate(2025, 3, 12)) << i;
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado) << i;
  }
  EXPECT_EQ(lido.NumeroArquivo, 8);
}

// A CNAB 400 return of the fixture's assignor; the agreement code sits
// where the reader of its length looks.
std::string Cabecalho400(bool convenio7) {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, "0123" "4" " 0012345" "6");
  if (!convenio7) Por(h, 41, "123456");
  Por(h, 47, "CEDENTE 400");
  Por(h, 77, "003BANCO DA AMAZONIA");
  Por(h, 95, "050325" "0000099");
  if (convenio7) Por(h, 150, "1234567");
  return h;
}

std::string Detalhe400(bool convenio7, const std::string& ocorrencia, const std::string& motivo,
                       const std::string& carteira, const std::string& nosso, char tipo = '1') {
  std::string d(400, '0');
  d[0] = tipo;
  Por(d, convenio7 ? 39 : 38, "SEU-400" + Brancos(18));
  Por(d, convenio7 ? 87 : 81, motivo);
  Por(d, convenio7 ? 71 : 63, nosso);
  Por(d, 107, carteira + ocorrencia + "020325" "NUM-400   ");
  Por(d, 147, "150325" "0000000012345");
  Por(d, 176, "000000" "0000250" "0000000000101");
  Por(d, 215, "0000000000012" "0000000000023" "0000000000034" "0000000012300" "0000000000045" "0000000000056");
  return d;
}

TEST_F(Amazonia, Retorno400PorTamanhoDoConvenio) {
  struct Caso {
    const char* convenio;
    bool convenio7;
    std::string carteira, nosso, nossoLido, codigoLiquidacao;
  };
  const std::string trailer = "9" + Brancos(399);
  for (const Caso& c : {Caso{"123456", false, "01", "00000012345", Zeros(15) + "12345", "6"},
                        Caso{"1234567", true, "02", "0000012345", "0000012345", "06"}}) {
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDaAmazonia);
    b.Cedente()->SetAgencia("123");
    b.Cedente()->SetConta("12345");
    b.Cedente()->Convenio = c.convenio;
    std::string credito = Detalhe400(c.convenio7, "02", "11", c.carteira, c.nosso);
    Por(credito, 176, "160325");
    std::istringstream entrada(Arquivo({Cabecalho400(c.convenio7), Detalhe400(c.convenio7, "06", "05", c.carteira, c.nosso),
                                        credito, Detalhe400(c.convenio7, "03", "AB", c.carteira, c.nosso),
                                        Detalhe400(c.convenio7, "06", "00", c.carteira, c.nosso, '7'), trailer}));
    b.LerRetorno(entrada);
    EXPECT_EQ(b.LayoutRemessa, L::c400);
    // Lines of type 7 are details only with the longer agreement.
    ASSERT_EQ(b.ListadeBoletos()->Count(), c.convenio7 ? 4 : 3) << c.convenio;
    EXPECT_EQ(b.NumeroArquivo, 99);
    EXPECT_EQ(b.DataArquivo, EncodeDate(2025, 3, 5));
    TVozuTitulo* t = b.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->SeuNumero, "SEU-400" + Brancos(18));
    EXPECT_EQ(t->NumeroDocumento, "NUM-400   ");
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t->CodigoLiquidacao, c.codigoLiquidacao) << c.convenio;
    EXPECT_EQ(t->CodigoLiquidacaoDescricao, "06-Liquidação Normal");
    EXPECT_EQ(t->MotivoRejeicaoComando, std::vector<std::string>{"05"});
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
              std::vector<std::string>{"05-Liquidação de título sem registro (carteira 7 tipo 4)"});
    EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 2));
    EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 3, 15));
    EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(123.45));
    EXPECT_EQ(t->ValorIOF, Currency::FromDouble(0.12));
    EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(0.23));
    EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(0.34));
    EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(123.00));
    EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 0.45);
    EXPECT_EQ(t->ValorOutrosCreditos, Currency::FromDouble(0.56));
    EXPECT_EQ(t->Carteira(), "0" + c.carteira);
    EXPECT_EQ(t->GetNossoNumero(), c.nossoLido) << c.convenio;
    EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
    EXPECT_EQ(t->ValorOutrasDespesas, Currency::FromDouble(1.01));
    EXPECT_EQ(t->DataCredito, 0);
    TVozuTitulo* confirmado = b.ListadeBoletos()->GetObject(1);
    EXPECT_EQ(confirmado->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"11-Por via convencional"});
    EXPECT_EQ(confirmado->CodigoLiquidacao, "");
    EXPECT_EQ(confirmado->DataCredito, EncodeDate(2025, 3, 16));
    // A reason that is no number reads as 0, which the refused command has
    // no text for.
    TVozuTitulo* recusado = b.ListadeBoletos()->GetObject(2);
    EXPECT_EQ(recusado->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(recusado->MotivoRejeicaoComando, std::vector<std::string>{"AB"});
    EXPECT_EQ(recusado->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"AB"});
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), 16);
    EXPECT_EQ(b.Cedente()->Convenio, c.convenio);
  }
}

TEST_F(Amazonia, Retorno400AssinanteERecusas) {
  const std::string trailer = "9" + Brancos(399);
  boleto.Cedente()->Convenio = "123456";
  boleto.LeCedenteRetorno = true;
  std::istringstream entrada(Arquivo({Cabecalho400(false), Detalhe400(false, "15", "00", "01", "00000000001"), trailer}));
  boleto.LerRetorno(entrada);
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE 400");
  EXPECT_EQ(boleto.Cedente()->Agencia(), "123");
  EXPECT_EQ(boleto.Cedente()->AgenciaDigito, "4");
  EXPECT_EQ(boleto.Cedente()->Conta(), "0012345");
  EXPECT_EQ(boleto.Cedente()->ContaDigito, "6");
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "123456");
  EXPECT_EQ(boleto.Cedente()->Convenio, "123456");
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  // Occurrence 15: settled in a notary's office, no reason read.
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidadoEmCartorio);
  EXPECT_EQ(t->CodigoLiquidacao, "15");
  EXPECT_TRUE(t->MotivoRejeicaoComando.empty());
  EXPECT_EQ(t->Carteira(), "001");
  EXPECT_EQ(t->GetNossoNumero(), Zeros(19) + "1");

  // Another branch, the assignor checked: the base's message, and the
  // length still goes back to 16.
  boleto.LeCedenteRetorno = false;
  boleto.Cedente()->SetAgencia("999");
  entrada.clear();
  try {
    boleto.LerRetorno(entrada);
    ADD_FAILURE();
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Agencia: 0123 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!");
  }
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 16);
  boleto.NomeArqRetorno = "amz.ret";
  std::string outro = Cabecalho400(false);
  Por(outro, 77, "237");
  try {
    Banco().ProcessarRetorno400({outro, trailer});
    ADD_FAILURE();
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "amz.retnão é um arquivo de retorno do Banco da Amazônia");
  }
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 16);
}

TEST_F(Amazonia, OcorrenciasNosDoisSentidosEmCadaLayout) {
  // Every row of both layouts answers both ways, with its code in front of its text.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const TOcorrenciaCNAB& o : TA::OcorrenciasRetorno(layout)) {
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(o.Codigo), o.Tipo) << o.Codigo;
      EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(o.Tipo), ZerosEsquerda(o.Codigo, 2)) << o.Codigo;
      EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(o.Tipo), o.Texto) << o.Codigo;
      EXPECT_EQ(o.Texto.substr(0, 2), ZerosEsquerda(o.Codigo, 2));
      EXPECT_EQ(std::string(o.Texto.substr(2, layout == L::c240 ? 5 : 1)), layout == L::c240 ? " – " : "-");
    }
  }
  EXPECT_EQ(TA::OcorrenciasRetorno(L::c240).size(), 24u);
  EXPECT_EQ(TA::OcorrenciasRetorno(L::c400).size(), 36u);

  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char *codigoDoTipo, *texto;
  };
  for (const Caso& c : {
           Caso{L::c240, 15, T::toRetornoBaixadoFrancoPagamento, "15", "15 – Franco de Pagamento"},
           Caso{L::c400, 15, T::toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório"},
           Caso{L::c400, 17, T::toRetornoOutrasOcorrencias, "", ""},
           Caso{L::c240, 17, T::toRetornoLiquidadoSemRegistro, "17",
                "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
           Caso{L::c400, 5, T::toRetornoLiquidadoSemRegistro, "05", "05-Liquidado sem registro"},
           Caso{L::c400, 97, T::toRetornoDespesasSustacaoProtesto, "97", "97-Despesas de Sustação de Protesto"},
           Caso{L::c400, 24, T::toRetornoProtestoSustado, "24", "24-Sustar Protesto"},
           Caso{L::c400, 7, T::toRetornoLiquidadoPorConta, "07", "07-Liquidação por Conta"},
           Caso{L::c400, 8, T::toRetornoLiquidadoSaldoRestante, "08", "08-Liquidação por Saldo"},
           Caso{L::c400, 3, T::toRetornoRegistroRecusado, "03", "03-Comando recusado"},
           Caso{L::c240, 3, T::toRetornoRegistroRecusado, "03", "03 – Entrada Rejeitada"},
           Caso{L::c240, 9, T::toRetornoBaixaAutomatica, "09", "09 – Baixa"},
           Caso{L::c400, 9, T::toRetornoOutrasOcorrencias, "", ""},
           Caso{L::c240, 50, T::toRetornoChequePendenteCompensacao, "50",
                "50 – Título pago com cheque pendente de compensação"},
           Caso{L::c400, 46, T::toRetornoChequePendenteCompensacao, "46",
                "46-Título pago com cheque, aguardando compensação"},
           Caso{L::c240, 0, T::toRetornoOutrasOcorrencias, "", ""},
       }) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.codigoDoTipo) << c.codigo;
    EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // A kind of the other layout only has no code and no text here.
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoDespesasProtesto), "");
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoDespesasProtesto), "");
}

TEST_F(Amazonia, TextosDosMotivos) {
  // Every reason answers for its kind, in both layouts alike.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const TMotivoCNAB& m : TA::Motivos())
      EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(m.Tipo, std::stoi(std::string(m.Codigo))), m.Texto)
          << m.Codigo;
  }
  EXPECT_EQ(TA::Motivos().size(), 83u + 20u + 13u + 7u + 5u + 2u);
  struct Caso {
    T tipo;
    int codigo;
    const char* texto;
  };
  for (const Caso& c : {
           Caso{T::toRetornoComandoRecusado, 67, "66-Título/carne rejeitado"},
           Caso{T::toRetornoComandoRecusado, 78, ""},
           Caso{T::toRetornoComandoRecusado, 99, "99-Outros motivos"},
           Caso{T::toRetornoComandoRecusado, 73, "73–Numero do controle do participante inválido"},
           Caso{T::toRetornoRegistroConfirmado, 0, "00-Por meio magnético"},
           Caso{T::toRetornoLiquidado, 0, ""},
           Caso{T::toRetornoRegistroRecusado, 1, ""},
           Caso{T::toRetornoBaixaSolicitada, 90, "90-Baixa automática"},
           Caso{T::toRetornoDebitoEmConta, 14, "14-Protestado"},
           Caso{T::toRetornoLiquidadoPorConta, 9, "09-Liquidação em cartório"},
           Caso{T::toRetornoTituloPagoEmCheque, 4, "04-Liquidação com cheque a compensar"},
           Caso{T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 2, "02-Liquidação parcial"},
           Caso{T::toRetornoLiquidadoEmCartorio, 1, "01-Liquidação normal"},
           Caso{T::toRetornoLiquidadoSemRegistro, 7, "07-Liquidação na apresentação"},
           Caso{T::toRetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
           Caso{T::toRetornoTipoCobrancaAlterado, 52, "52-Reembolso de título vendor ou descontado"},
           Caso{T::toRetornoOutrasOcorrencias, 1, ""},
       }) {
    EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto) << c.codigo;
  }
}

}  // namespace
}  // namespace vero::boleto::teste
