// Caixa (104): numbering and barcode against the published vectors and the
// modulo-11 rule, the CNAB 240 and 400 records position by position, a
// remittance read back through a return built from it, the sample returns
// of the CNAB index, and the occurrence and reason tables both ways.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "boleto/banks/VozuBancoCaixa.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TC = TVozuCaixaEconomica;

// Modulo 11 with weights 2 to 9 from the right; remainders 0 and 1 give 0.
std::string DigitoPelaRegra(const std::string& base) { return std::to_string(Modulo11(base)); }

// A field range counted from 1 with both ends included: {18, 18, "2"} is one character and {133,
// 143, ...} needs eleven. The expected text carries its own padding, so its length has to be ate -
// de + 1.
struct Posicao {
  int de, ate;
  std::string esperado;
};

// Each listed field of the record holds what the layout puts there.
void Confere(const std::string& registro, size_t tamanho, const std::vector<Posicao>& posicoes,
             const std::string& nome) {
  // An ASSERT in a helper returns from the helper but not from the test that called it, so after a
  // wrong length the test goes on with its other records. The length comes first because the
  // positions below have no meaning in a record of another size.
  ASSERT_EQ(registro.size(), tamanho) << nome;
  for (const Posicao& p : posicoes) {
    // Checks the table itself before the record: an expected text one blank too short is reported
    // as a length error at its starting position, not as a wrong field. It ends the helper, so the
    // later rows of that record are not compared in that run.
    ASSERT_EQ(p.esperado.size(), static_cast<size_t>(p.ate - p.de + 1)) << nome << " " << p.de;
    EXPECT_EQ(Pos(registro, p.de, p.ate), p.esperado) << nome << " " << p.de << "-" << p.ate;
  }
}

// Splits on CRLF and keeps empty pieces, so the size checks of the callers also catch a stray line
// end: "a\r\nb" gives two records, "a\r\nb\r\n" gives three with the last one empty, and an empty
// text gives one empty record.
std::vector<std::string> Registros(const std::string& texto) {
  std::vector<std::string> r;
  size_t inicio = 0;
  // The comparison has to allow equality: after a final CRLF inicio equals the size, where substr
  // is still valid and yields the empty last piece. inicio cannot go past the size, so the loop
  // leaves through the break.
  while (inicio <= texto.size()) {
    const size_t fim = texto.find("\r\n", inicio);
    r.push_back(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + 2;
  }
  return r;
}

// The lines of a text without line ends, empty ones left out.
std::vector<std::string> LinhasNaoVazias(const std::string& texto) {
  std::vector<std::string> linhas;
  std::stringstream ss(texto);
  std::string l;
  while (std::getline(ss, l)) {
    // getline cuts at the line feed and leaves the carriage return of a CRLF behind. It has to go
    // before the test for emptiness, or a blank CRLF line would count as a record and each record
    // would be one character too long for the size and position checks.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!l.empty()) linhas.push_back(l);
  }
  return linhas;
}

// The message of the exception the call raises and whether it is the
// boleto core's class.
template <typename F>
std::pair<std::string, bool> Falha(F&& chamada) {
  // The core's class is caught ahead of the runtime's general Exception, so the flag tells the two
  // apart even where the first is a kind of the second. Anything else, such as std::out_of_range,
  // passes through and fails the test by itself.
  try {
    chamada();
  } catch (const EVidoZizave& e) {
    return {e.Message(), true};
  } catch (const vero::rtl::Exception& e) {
    return {e.Message(), false};
  }
  // No exception gives an empty message, so a caller that compares with an expected text, or looks
  // for a document number in it, fails when the call wrongly succeeds.
  return {"", false};
}

// Both texts are compared whole, with their quotes and the CRLF inside the first one. The tests
// also expect them to come as the runtime's plain exception, with the second value of Falha false,
// unlike the refusals of protest terms.
const std::string kCarteiraInvalida = "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"";
const std::string kModalidadeInvalida = "Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"";

// googletest builds a new fixture for each test, so the layout, the layout versions, the assignor
// data and the running totals that one test changes do not reach the next. Within one test they do
// persist, and several tests below depend on the order in which they change them.
class Caixa : public ::testing::Test {
 protected:
  Caixa() {
    // Chooses the bank class, and has to happen before anything calls Banco(), whose cast relies
    // on it.
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("11222333000181");
    // These values come back inside the expected records: branch 1234 with digit 5 is written as
    // 012345 in the CNAB 240 headers, and code 123123 has check digit 5, as 3*2 + 2*3 + 1*4 + 3*5
    // + 2*6 + 1*7 = 50, 50 mod 11 = 6 and 11 - 6 = 5.
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("98765");
    c->ContaDigito = "4";
    c->CodigoCedente = "123123";
  }
  // An unchecked static_cast: it is valid just while the collection type set in the constructor
  // stays in force. BancoDoSwitch confirms the real type with a dynamic_cast.
  TC& Banco() { return *static_cast<TC*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero,
                      TVozuCarteiraEnvio envio = TVozuCarteiraEnvio::tceCedente) {
    // The title is added to the list of boleto, so a later GerarRemessaStream writes it along with
    // the others made before it. A test that wants a remittance with fewer titles has to clear the
    // list first.
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->CarteiraEnvio = envio;
    t->SetNossoNumero(nossoNumero);
    // The record tables rely on these defaults: due date 10/03/2025, amount 150.00 and document
    // date 20/02/2025 show up as 10032025, 15000 in cents and 20022025. Changing one here means
    // changing the expected fields of both layouts.
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(150));
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->NumeroDocumento = "DOC-77";
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pJuridica;
    s->NomeSacado = "Pagador Exemplo Ltda";
    // The tax number and the postal code are given with punctuation on purpose of the check: the
    // records must hold bare digits, 11444777000161 and 70040010.
    s->CNPJCPF = "11.444.777/0001-61";
    s->Logradouro = "Rua das Flores";
    s->Numero = "120";
    s->Complemento = "sala 3";
    s->Bairro = "Centro";
    s->CEP = "70040-010";
    s->Cidade = "Brasilia";
    s->UF = "DF";
    s->Email = "pagador@exemplo.com.br";
    return t;
  }
  TVidoZizave boleto;
};

TEST_F(Caixa, BancoDoSwitch) {
  // A dynamic_cast gives null for any other class, which makes this the check behind the unchecked
  // cast in Banco().
  EXPECT_NE(dynamic_cast<TC*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica).Classe, "TVozuCaixaEconomica");
  EXPECT_EQ(boleto.Banco()->Numero(), 104);
  EXPECT_EQ(boleto.Banco()->Digito(), 0);
  EXPECT_EQ(boleto.Banco()->Nome(), "Caixa Economica Federal");
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 5);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 10);
  EXPECT_EQ(boleto.Banco()->TamanhoCarteira(), 2);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 15);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoArquivo(), 50);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoLote(), 30);
  EXPECT_EQ(boleto.Banco()->CodigosMoraAceitos(), "123");
  EXPECT_EQ(boleto.Banco()->CasasDecimaisMoraJuros(), 2);
  ASSERT_EQ(boleto.Banco()->OrientacoesBanco().size(), 1u);
  const std::vector<std::string> linhas = Registros(boleto.Banco()->OrientacoesBanco()[0]);
  ASSERT_EQ(linhas.size(), 3u);
  EXPECT_EQ(linhas[0], "DUD CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) ");
  EXPECT_EQ(linhas[1], "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 ");
  // rfind with start position 0 can match at the beginning alone, so this tests the start of the
  // line and leaves its remainder free.
  EXPECT_EQ(linhas[2].rfind("Ouvidoria: 0800 725 7474 - ", 0), 0u);
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Preferencialmente nas Casas Lotéricas até o valor limite");
  TVozuTitulo* t = Titulo("RG", "1");
  EXPECT_EQ(Banco().CodigoAceiteImpressao(t), "N");
  t->Aceite = TVozuAceiteTitulo::atSim;
  EXPECT_EQ(Banco().CodigoAceiteImpressao(t), "A");
  // An assignor without a branch digit must pass the validation, so the digit is cleared first;
  // the fixture's 5 would not exercise this case.
  boleto.Cedente()->AgenciaDigito.clear();
  EXPECT_NO_THROW(boleto.Banco()->ValidaAgenciaDigito());
  // The setter checks against the codes the bank accepts, "123" above: 4 is refused with the
  // core's exception and 3 goes through. The empty code is accepted too, as Remessa400Casos sets
  // it.
  EXPECT_THROW(t->SetCodigoMora("4"), EVidoZizave);
  EXPECT_NO_THROW(t->SetCodigoMora("3"));
}

TEST_F(Caixa, VetoresPublicados) {
  int vistos = 0;
  for (const auto& v : VetoresDoBanco("104")) {
    ++vistos;
    const std::string id = v["id"];
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    // SIG14: registered collection issued by the assignor.
    ASSERT_EQ(conta["CarteiraPadrao"], "SIG14") << id;
    boleto.Cedente()->SetAgencia(conta["Agencia"].get<std::string>());
    boleto.Cedente()->CodigoCedente = v["beneficiario_args"]["codigo"].get<std::string>();
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("RG");
    t->CarteiraEnvio = TVozuCarteiraEnvio::tceCedente;
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    const std::string dia = e["anoMesDia"];
    // The date comes as year, month and day with one separator between them, so the parts start at
    // offsets 0, 5 and 8.
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    EXPECT_EQ(Banco().DigitoCodigoBeneficiario(t), v["beneficiario_args"]["codigoDV"]) << id;
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"]) << id;
    // The barcode just composed is passed on to the typeable line, so a wrong barcode makes both
    // comparisons fail; read the first failure first.
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"]) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"]) << id;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), e["nossoNumeroFormatado"]) << id;
    EXPECT_EQ(v["status"], "ok") << id;
  }
  // Without this count the test would pass when the filter finds no vector at all. Adding vectors
  // for this bank means raising the number.
  EXPECT_EQ(vistos, 9);
}

TEST_F(Caixa, ExemploEDigitosPelaRegra) {
  TVozuTitulo* t = Titulo("RG", "1234");
  EXPECT_EQ(Banco().DigitoCodigoBeneficiario(t), "5");
  // Modality 14 and the number filled with zeros to fifteen digits make seventeen. Their check
  // digit: 4*2 + 3*3 + 2*4 + 1*5 = 30 from the right, then the weights start over and the modality
  // adds 4*9 + 1*2 = 38; 68 mod 11 = 2 and 11 - 2 = 9.
  EXPECT_EQ(Banco().NossoNumeroCompleto(t), "14000000000001234");
  EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), "9");
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "14000000000001234-9");
  // The parts are 123123, 5, 000, 1, 000, 4, 000001234 and 5: code and its digit, then the number
  // in three pieces with the two modality digits set between them, then a digit over the 24 before
  // it. That last sum is 138, 138 mod 11 = 6 and 11 - 6 = 5.
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1231235000100040000012345");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234/123123-5");

  int restoDez = 0;
  // 400 numbers by four pairs of carteira and issuer give 1600 titles. The multiplier varies the
  // digits from one number to the next; the largest, 400 * 7919 = 3167600, fits both an int and
  // the fifteen positions.
  for (int n = 1; n <= 400; ++n) {
    for (const auto& [carteira, envio, modalidade] :
         {std::tuple{"RG", TVozuCarteiraEnvio::tceCedente, "14"}, std::tuple{"RG", TVozuCarteiraEnvio::tceBanco, "11"},
          std::tuple{"SR", TVozuCarteiraEnvio::tceCedente, "24"},
          std::tuple{"SR", TVozuCarteiraEnvio::tceBancoEmail, "21"}}) {
      TVozuTitulo* a = Titulo(carteira, std::to_string(n * 7919), envio);
      const std::string completo = std::string(modalidade) + a->GetNossoNumero();
      // Proves that GetNossoNumero comes back already filled to fifteen digits. The test stops on
      // a mismatch because the fixed offsets used below are right for seventeen characters alone.
      ASSERT_EQ(Banco().NossoNumeroCompleto(a), completo);
      const std::string digito = DigitoPelaRegra(completo);
      EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(a), digito) << completo;
      const std::string campo = Banco().ComporCampoLivre(a);
      // Builds the field again from the rule, apart from the class under test. Offsets 2 to 4, 5
      // to 7 and 8 to 16 of the full number are its three pieces, and offsets 0 and 1 are the
      // modality: 6 + 1 + 3 + 1 + 3 + 1 + 9 = 24 digits before the check digit.
      const std::string base = "123123" + DigitoPelaRegra("123123") + completo.substr(2, 3) + completo[0] +
                               completo.substr(5, 3) + completo[1] + completo.substr(8);
      EXPECT_EQ(campo, base + DigitoPelaRegra(base)) << completo;
      if (SomaPesos2a9(completo) % 11 == 1) ++restoDez;  // 11 - 1 = 10: written 0
    }
  }
  // The case of remainder 1 must really occur among the generated numbers, or the rule that turns
  // 10 into 0 would go untested while the loop still passed.
  EXPECT_GT(restoDez, 0);
  // An empty code is filled with zeros to six digits. The weighted sum is then 0, and remainder 0
  // gives digit 0.
  boleto.Cedente()->CodigoCedente.clear();
  EXPECT_EQ(Banco().CodigoBeneficiario(), "000000");
  EXPECT_EQ(Banco().DigitoCodigoBeneficiario(t), "0");
}

TEST_F(Caixa, EnvioDoBancoEModoDeSeteDigitos) {
  TVozuTitulo* banco = Titulo("RG", "77", TVozuCarteiraEnvio::tceBanco);
  TVozuTitulo* email = Titulo("RG", "77", TVozuCarteiraEnvio::tceBancoEmail);
  EXPECT_EQ(Banco().ModalidadeNossoNumero(banco), "11");
  // Issue by the bank and issue by the bank with e-mail share modality 11, so number and barcode
  // must not differ between the two.
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(banco), boleto.Banco()->FormataNossoNumero(email));
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(banco), boleto.Banco()->ComporCodigoBarras(email));
  // The seventeen characters after the code and its digit: 000, 1, 000, 1 and 000000077. Both
  // modality digits are 1 here, so the example with 14 is the one that shows their order.
  EXPECT_EQ(Banco().ComporCampoLivre(banco).substr(7, 17), "00010001000000077");

  boleto.Cedente()->CodigoCedente = "1234567";
  TVozuTitulo* t = Titulo("SR", "5");
  // With the fixture's layout versions a seven-digit code is cut to its first six and followed by
  // their check digit: 123456 sums to 77, which 11 divides, so the digit is 0 and the field starts
  // 1234560. The field starts at offset 19, after bank, currency, general digit, due factor and
  // amount.
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t).substr(19, 7), "1234560");
  // Version 107 of the file is not enough by itself to use seven digits; the batch version 67 has
  // to join it. From then on the whole code 1234567 fills the seven places and no check digit of
  // the code is written.
  boleto.Banco()->SetLayoutVersaoArquivo(107);
  EXPECT_FALSE(Banco().BeneficiarioSeteDigitos());
  boleto.Banco()->SetLayoutVersaoLote(67);
  EXPECT_TRUE(Banco().BeneficiarioSeteDigitos());
  std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  EXPECT_EQ(barras.substr(19, 7), "1234567");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // File version 7 switches to seven digits as well, here with the batch version back at 30, and
  // must give the very same barcode as the pair 107 and 67.
  boleto.Banco()->SetLayoutVersaoLote(30);
  boleto.Banco()->SetLayoutVersaoArquivo(7);
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), barras);
}

TEST_F(Caixa, CodigoDeBarrasApos2025) {
  TVozuTitulo* t = Titulo("RG", "1234");
  t->SetVencimento(EncodeDate(2025, 3, 1));
  t->SetValorDocumento(Currency::FromDouble(1234.56));
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  // 44 digits: bank and currency in 4, the general digit, the due factor in 4, the amount in 10
  // and the free field in 25. The checks below cut at these borders, so a wrong length stops the
  // test.
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), "1049");
  // 2025-02-22 restarts the factor at 1000: seven days later.
  EXPECT_EQ(barras.substr(5, 4), "1007");
  EXPECT_EQ(barras.substr(9, 10), "0000123456");
  // The same free field as in ExemploEDigitosPelaRegra, although due date and amount differ:
  // neither of them takes part in it.
  EXPECT_EQ(barras.substr(19), "1231235000100040000012345");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
}

TEST_F(Caixa, CarteiraEModalidadeInvalidas) {
  // The match is exact: lower case, an inner blank, a modality number and the empty text are
  // refused alike. The title itself accepts such a carteira, and the error appears when a number
  // or barcode is asked for.
  for (const char* carteira : {"rg", "SIG14", "", "14", "R G"}) {
    TVozuTitulo* t = Titulo(carteira, "1");
    // Six ways in, and each must raise the same error. The lambdas hold references to carteira and
    // t, which is fine because they run within the same pass of the loop.
    for (auto chamada : std::vector<std::function<void()>>{
             [&] { Banco().ModalidadeNossoNumero(t); }, [&] { Banco().NossoNumeroCompleto(t); },
             [&] { boleto.Banco()->DigitoNossoNumero(t); }, [&] { boleto.Banco()->FormataNossoNumero(t); },
             [&] { boleto.Banco()->ComporCodigoBarras(t); }, [&] { Banco().CodigoModalidade(carteira, t); }}) {
      const auto [mensagem, doNucleo] = Falha(chamada);
      EXPECT_EQ(mensagem, kCarteiraInvalida) << carteira;
      EXPECT_FALSE(doNucleo) << carteira;
    }
  }
  for (const auto& [codigo, carteira] :
       std::vector<std::pair<int, std::string>>{{11, "RG"}, {14, "RG"}, {21, "SR"}, {24, "SR"}}) {
    EXPECT_EQ(TC::CarteiraDaModalidade(codigo), carteira);
  }
  // Codes next to valid ones, such as 12 and 22, and zero must raise an error rather than fall
  // back to a carteira. The return readers handle modality 00 apart from this: there it means a
  // title without carteira.
  for (int codigo : {0, 1, 12, 22, 41, 99}) {
    const auto [mensagem, doNucleo] = Falha([&] { TC::CarteiraDaModalidade(codigo); });
    EXPECT_EQ(mensagem, kModalidadeInvalida) << codigo;
    EXPECT_FALSE(doNucleo);
  }
  TVozuTitulo* t = Titulo("RG", "1");
  // Sixteen digits are one too many and the setter refuses them. Fifteen, the full width, must
  // pass.
  EXPECT_EQ(Falha([&] { t->SetNossoNumero("1234567890123456"); }).first, "Tamanho Máximo do Nosso Número é: 15");
  EXPECT_NO_THROW(t->SetNossoNumero("123456789012345"));
}

TEST_F(Caixa, OcorrenciasDeRetornoNosDoisSentidos) {
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char* texto;
  };
  // The same number can mean different things in the two layouts: code 6 is a payment in CNAB 240
  // and a change of the company's own field in CNAB 400, where payment is code 21.
  for (const Caso& c : {
           Caso{L::c240, 1, T::toRetornoSolicitacaoImpressaoTituloConfirmada,
                "01-Solicitação de Impressão de Títulos Confirmada"},
           Caso{L::c240, 3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
           Caso{L::c240, 6, T::toRetornoLiquidado, "06-Liquidação"},
           Caso{L::c240, 9, T::toRetornoBaixado, "09-Baixa"},
           Caso{L::c240, 27, T::toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
           Caso{L::c240, 28, T::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
           Caso{L::c240, 45, T::toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
           Caso{L::c240, 62, T::toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo,
                "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
           Caso{L::c400, 1, T::toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
           Caso{L::c400, 6, T::toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
           Caso{L::c400, 20, T::toRetornoTituloEmSer, "20-Em Ser"},
           Caso{L::c400, 21, T::toRetornoLiquidado, "21-Liquidação"},
           Caso{L::c400, 30, T::toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
           Caso{L::c400, 34, T::toRetornoDebitoTarifas, "34-Tarifas Diversas"},
           Caso{L::c400, 99, T::toRetornoRegistroRecusado, "99-Rejeição do Título"},
       }) {
    // The lookups take the layout from the boleto, not from an argument, so it has to be set
    // before each case. The loops below do the same.
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    const std::string codigo = (c.codigo < 10 ? "0" : "") + std::to_string(c.codigo);
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), codigo) << c.codigo;
    EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // Kinds reached from a code with no code of their own, and kinds of the other layout.
  struct SemCodigo {
    L layout;
    int codigo;
    T tipo;
  };
  // The reading is one-way for these kinds: code 17 gives its kind, but the kind gives back
  // neither code nor text. Rows with code 0 are kinds that the layout does not write, so the step
  // from code to kind is skipped for them.
  for (const SemCodigo& c : {SemCodigo{L::c240, 17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
                             SemCodigo{L::c400, 51, T::toRetornoTituloDDAReconhecidoPagador},
                             SemCodigo{L::c400, 52, T::toRetornoTituloDDANaoReconhecidoPagador},
                             SemCodigo{L::c400, 53, T::toRetornoTituloDDARecusadoCIP},
                             SemCodigo{L::c240, 0, T::toRetornoTituloEmSer},
                             SemCodigo{L::c400, 0, T::toRetornoBaixaOuLiquidacaoEstornada}}) {
    boleto.LayoutRemessa = c.layout;
    if (c.codigo != 0) {
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    }
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), "") << c.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), "") << c.codigo;
  }
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    // Codes outside the table, at its edges or in its gaps, give the kind that stands for none
    // instead of raising an error.
    for (int codigo : {0, 100, 16, 98}) EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(codigo), T::toTipoOcorrenciaNenhum);
  }
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoAlteracaoUsoCedente), "27");
  boleto.LayoutRemessa = L::c400;
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoAlteracaoUsoCedente), "06");
  // Every row: a code gives a kind that gives the code back, with its text.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    int linhas = 0;
    for (const TOcorrenciaCNAB& o : TC::OcorrenciasRetorno(layout)) {
      ++linhas;
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(o.Codigo), o.Tipo);
      // A row without text is read one way only, so the two checks below do not apply to it.
      // Calling stoi on its empty code would throw.
      if (o.Texto.empty()) continue;
      EXPECT_EQ(std::stoi(Banco().CodigoDoTipoOcorrencia(o.Tipo)), o.Codigo);
      EXPECT_EQ(Banco().DescricaoTipoOcorrencia(o.Tipo).substr(0, 3), Banco().CodigoDoTipoOcorrencia(o.Tipo) + "-");
    }
    // The row count catches a row lost from the table, which the loop cannot notice because it
    // goes over whatever rows are there.
    EXPECT_EQ(linhas, layout == L::c240 ? 38 : 30);
  }
}

TEST_F(Caixa, OcorrenciasDeRemessa) {
  struct Caso {
    int codigo;
    T lido;
  };
  // Codes with no row of their own, here 0, 3 and 99, are read as a registration. The reading does
  // not depend on the layout, so each case runs under both.
  for (const Caso& c : {Caso{1, T::toRemessaRegistrar}, Caso{2, T::toRemessaBaixar}, Caso{3, T::toRemessaRegistrar},
                        Caso{4, T::toRemessaConcederAbatimento}, Caso{9, T::toRemessaProtestar},
                        Caso{18, T::toRemessaAlterarValorAbatimento}, Caso{31, T::toRemessaAlterarNomeEnderecoSacado},
                        Caso{37, T::toRemessaAlterarDadosPagador}, Caso{47, T::toRemessaAlterarValorTitulo},
                        Caso{48, T::toRemessaAlterarValorMinimo}, Caso{99, T::toRemessaRegistrar},
                        Caso{0, T::toRemessaRegistrar}}) {
    for (L layout : {L::c240, L::c400}) {
      boleto.LayoutRemessa = layout;
      EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(c.codigo), c.lido) << c.codigo;
    }
  }
  struct Escrito {
    T tipo;
    const char* codigo;
  };
  // Two kinds are written as 31, and a kind without a code to write, such as the change of minimum
  // value, is written as 01. Going back from the code therefore cannot always return the kind one
  // started with.
  for (const Escrito& c : {Escrito{T::toRemessaRegistrar, "01"}, Escrito{T::toRemessaBaixar, "02"},
                           Escrito{T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
                           Escrito{T::toRemessaAlterarPrazoDevolucao, "31"},
                           Escrito{T::toRemessaAlterarNomeEnderecoSacado, "31"},
                           Escrito{T::toRemessaAlterarValorMinimo, "01"}, Escrito{T::toRemessaAlterarUsoEmpresa, "01"},
                           Escrito{T::toRemessaPedidoCancelamentoDadosRateioCredito, "34"}}) {
    for (L layout : {L::c240, L::c400}) {
      boleto.LayoutRemessa = layout;
      EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.codigo) << static_cast<int>(c.tipo);
    }
  }
  // Both directions agree on every row but the two that differ by design.
  for (const TOcorrenciaCNAB& o : TC::OcorrenciasRemessa()) {
    // Code 31 is read as the change of name and address, not of the return term, and the minimum
    // value is read from 48 but written as 01. The round trip below would fail on these two.
    if (o.Tipo == T::toRemessaAlterarPrazoDevolucao || o.Tipo == T::toRemessaAlterarValorMinimo) continue;
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(std::stoi(Banco().CodigoOcorrenciaRemessa(o.Tipo))), o.Tipo);
  }
}

TEST_F(Caixa, TextosDosMotivos) {
  struct Caso {
    L layout;
    T tipo;
    int motivo;
    const char* texto;
  };
  // A reason number has meaning only together with the layout and the occurrence: 5 under a
  // payment has a text in CNAB 240 and falls to "Outros Motivos" in CNAB 400. Unknown reasons give
  // either that fallback, with blanks around the dash, or an empty text when the kind has no
  // reasons.
  for (const Caso& c : {
           Caso{L::c240, T::toRetornoRegistroRecusado, 8, "08-Nosso Número Inválido"},
           Caso{L::c240, T::toRetornoRegistroConfirmado, 45, "45-Nome do Sacado Não Informado"},
           Caso{L::c240, T::toRetornoInstrucaoRejeitada, 19,
                "19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias"},
           Caso{L::c240, T::toRetornoAlteracaoOutrosDadosRejeitada, 82,
                "82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
           Caso{L::c240, T::toRetornoRegistroRecusado, 60,
                "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n\"Cedente não "
                "cadastrado\" ou\r\n\"Agência Cedente não cadastrada ou desativada\""},
           Caso{L::c240, T::toRetornoRegistroRecusado, 100, "100 - Outros Motivos"},
           Caso{L::c240, T::toRetornoLiquidado, 5, "05-Compensação Convencional"},
           Caso{L::c240, T::toRetornoBaixado, 14, "14-Protestado"},
           Caso{L::c240, T::toRetornoLiquidado, 1, "01 - Outros Motivos"},
           Caso{L::c240, T::toRetornoDebitoTarifas, 17,
                "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
           Caso{L::c240, T::toRetornoDebitoTarifas, 22, "22 - Outros Motivos"},
           Caso{L::c240, T::toRetornoTituloEmSer, 1, ""},
           Caso{L::c240, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, 1, ""},
           Caso{L::c400, T::toRetornoLiquidado, 5, "05 - Outros Motivos"},
           Caso{L::c400, T::toRetornoLiquidado, 7, "07-Correspondente CAIXAqui"},
           Caso{L::c400, T::toRetornoBaixado, 2, "02-Unidade Lotérica"},
           Caso{L::c400, T::toRetornoRegistroRecusado, 100, ""},
           Caso{L::c400, T::toRetornoRegistroRecusado, 1, "Remessa sem registro tipo 0"},
           Caso{L::c400, T::toRetornoRegistroRecusado, 24,
                "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
           Caso{L::c400, T::toRetornoRegistroRecusado, 57, "Identificacao inválida da empresa na CAIXA"},
           Caso{L::c400, T::toRetornoRegistroRecusado, 71, "Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
           Caso{L::c400, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, 10,
                "10-Alt de dados c/ emissão / emissão de bloqueto"},
           Caso{L::c400, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, 13, ""},
           Caso{L::c400, T::toRetornoDebitoTarifas, 1, ""},
           Caso{L::c400, T::toRetornoRegistroConfirmado, 8, ""},
       }) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(c.tipo, c.motivo), c.texto) << c.motivo;
  }
  // The rejection tables have a row for every code of their range.
  boleto.LayoutRemessa = L::c240;
  for (int codigo = 1; codigo <= 99; ++codigo) {
    const std::string texto = Banco().DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, codigo);
    // Comparing the dash right after the two digits tells a real row from the fallback: "01-"
    // passes, while "01 - Outros Motivos" has a blank in third place and fails.
    EXPECT_EQ(texto.substr(0, 3), (codigo < 10 ? "0" : "") + std::to_string(codigo) + "-") << codigo;
  }
  boleto.LayoutRemessa = L::c400;
  for (int codigo = 1; codigo <= 71; ++codigo) {
    const std::string texto = Banco().DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, codigo);
    EXPECT_FALSE(texto.empty()) << codigo;
    // The CNAB 400 rejection texts carry no number, so a leading digit would mean that a numbered
    // text or the fallback had been returned for this code.
    EXPECT_FALSE(texto[0] >= '0' && texto[0] <= '9') << codigo;
  }
  // This lookup takes no layout and no occurrence. Channels without a name, like 0, 1 and 15, give
  // an empty text, and it is the caller that must deal with it.
  for (const auto& [codigo, texto] : std::vector<std::pair<int, std::string>>{
           {2, "Casa Lotérica"}, {3, "Agências CAIXA"}, {12, "Decurso Prazo - Cliente"}, {14, "Protestado"},
           {1, ""}, {15, ""}, {0, ""}}) {
    EXPECT_EQ(TC::DescricaoCanalLiquidacao(codigo), texto) << codigo;
  }
}

// A title with everything the records carry.
TVozuTitulo* Completo(TVozuTitulo* t) {
  t->SeuNumero = "SEU-1";
  t->EspecieDoc = "DM";
  t->Aceite = TVozuAceiteTitulo::atSim;
  // An eighth, so that the third decimal is seen to be dropped: both layouts write 12 cents for
  // it.
  t->ValorMoraJuros = 0.125;
  t->DataMoraJuros = EncodeDate(2025, 3, 11);
  t->ValorDesconto = Currency::FromDouble(5);
  t->DataDesconto = EncodeDate(2025, 3, 5);
  t->TipoDesconto = TVozuTipoDesconto::tdPercentualAteData;
  t->ValorIOF = Currency::FromDouble(0.5);
  t->ValorAbatimento = Currency::FromDouble(2.25);
  // The fine gets no date of its own. In the records it appears with 11/03/2025, the day set above
  // for the interest.
  t->PercentualMulta = 2;
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista Exemplo";
  t->Sacado()->SacadoAvalista()->Pessoa = TVozuPessoa::pFisica;
  t->Sacado()->SacadoAvalista()->CNPJCPF = "529.982.247-25";
  // Returns the pointer it was given, so a call can wrap Titulo and go straight on to set the
  // messages.
  return t;
}

TEST_F(Caixa, Remessa240CampoACampo) {
  boleto.LayoutRemessa = L::c240;
  const std::vector<std::string> cabecalho = Registros(boleto.Banco()->MontarHeaderRemessa240(42));
  // One call returns two records, the file header and the batch header, joined by a CRLF. The test
  // stops if there are not two, since both are indexed below.
  ASSERT_EQ(cabecalho.size(), 2u);
  const std::string hoje = Hoje("ddmmyyyy");
  // The code takes seven places, so 123123 is followed by a 0. Positions 158 to 171 hold 000042,
  // the layout version 050 and five zeros. Positions 152 to 157 are not in the table because the
  // time of generation in that place changes from run to run.
  Confere(cabecalho[0], 240,
          {{1, 17, "10400000" + std::string(9, ' ')}, {18, 18, "2"}, {19, 32, "11222333000181"},
           {33, 52, std::string(20, '0')}, {53, 58, "012345"}, {59, 65, "1231230"}, {66, 72, "0000000"},
           {73, 102, "Cedente de Teste" + std::string(14, ' ')},
           {103, 132, "CAIXA ECONOMICA FEDERAL" + std::string(7, ' ')}, {133, 143, std::string(10, ' ') + "1"},
           {144, 151, hoje}, {158, 171, "00004205000000"}, {172, 191, std::string(20, ' ')},
           {192, 211, "REMESSA-PRODUCAO    "}, {212, 240, std::string(29, ' ')}},
          "arquivo");
  Confere(cabecalho[1], 240,
          {{1, 18, "10400011R0100030 2"}, {19, 33, "011222333000181"}, {34, 40, "1231230"},
           {41, 53, std::string(13, '0')}, {54, 59, "012345"}, {60, 65, "123123"}, {66, 73, "00000000"},
           {74, 103, "Cedente de Teste" + std::string(14, ' ')}, {104, 183, std::string(80, ' ')},
           {184, 191, "00000042"}, {192, 199, hoje}, {200, 207, "00000000"}, {208, 240, std::string(33, ' ')}},
          "lote");

  TVozuTitulo* t = Completo(Titulo("RG", "1234"));
  // Segment R has room for two messages of forty characters, at 100 to 179, so the third one makes
  // the difference: it goes to segment S.
  t->Mensagem = {"Linha um", "Linha dois", "Linha tres"};
  t->Verso = true;
  // Ten days after the due date of 10/03/2025. Segment P then holds 1102000 at 221 to 227: protest
  // code 1, 10 days, write-off code 2 and 000 days.
  t->SetDataProtesto(EncodeDate(2025, 3, 20));
  t->SetDiasDeProtesto(10);
  const std::vector<std::string> s = Registros(boleto.Banco()->MontarDetalheRemessa240(t));
  ASSERT_EQ(s.size(), 4u);
  // Some fields join a code and a date: 111032025 is interest code 1 from 11/03/2025, and
  // 205032025 is discount code 2, a percentage, up to 05/03/2025. In 02A the kind of document, 02
  // for DM, is followed by the acceptance letter.
  Confere(s[0], 240,
          {{1, 17, "1040001300001P 01"}, {18, 23, "012345"}, {24, 30, "1231230"}, {31, 40, std::string(10, '0')},
           {41, 42, "14"}, {43, 57, "000000000001234"}, {58, 62, "11220"}, {63, 73, "DOC-77     "},
           {74, 77, "    "}, {78, 85, "10032025"}, {86, 100, "000000000015000"}, {101, 106, "000000"},
           {107, 109, "02A"}, {110, 117, "20022025"}, {118, 126, "111032025"}, {127, 141, "000000000000012"},
           {142, 150, "205032025"}, {151, 165, "000000000000500"}, {166, 180, "000000000000050"},
           {181, 195, "000000000000225"}, {196, 220, "SEU-1" + std::string(20, ' ')}, {221, 227, "1102000"},
           {228, 240, "090000000000 "}},
          "P");
  Confere(s[1], 240,
          {{1, 17, "1040001300002Q 01"}, {18, 33, "2011444777000161"},
           {34, 73, "Pagador Exemplo Ltda" + std::string(20, ' ')},
           {74, 113, "Rua das Flores 120 sala 3" + std::string(15, ' ')}, {114, 128, "Centro         "},
           {129, 136, "70040010"}, {137, 153, "Brasilia       DF"}, {154, 169, "1000052998224725"},
           {170, 209, "Avalista Exemplo" + std::string(24, ' ')}, {210, 240, std::string(31, ' ')}},
          "Q");
  // The fine of 2 per cent is written with two decimals, as 200, behind code 2 for a percentage. A
  // fixed amount has code 1, as Remessa240Casos shows.
  Confere(s[2], 240,
          {{1, 17, "1040001300003R 01"}, {18, 65, "0" + std::string(23, '0') + "0" + std::string(23, '0')},
           {66, 74, "211032025"}, {75, 89, "000000000000200"}, {90, 99, std::string(10, ' ')},
           {100, 179, "Linha um" + std::string(32, ' ') + "Linha dois" + std::string(30, ' ')},
           {180, 229, "pagador@exemplo.com.br" + std::string(28, ' ')}, {230, 240, std::string(11, ' ')}},
          "R");
  // Position 18 is 2 here, where Verso is set, and 3 in Remessa240Casos, where it is not.
  Confere(s[3], 240,
          {{1, 18, "1040001300004S 012"}, {19, 218, "Linha tres" + std::string(190, ' ')},
           {219, 240, std::string(22, ' ')}},
          "S");

  // No messages: three segments, numbering goes on; a second title's amount joins the total.
  TVozuTitulo* u = Titulo("SR", "", TVozuCarteiraEnvio::tceBanco);
  u->SetValorDocumento(Currency::FromDouble(99.99));
  const std::vector<std::string> s2 = Registros(boleto.Banco()->MontarDetalheRemessa240(u));
  ASSERT_EQ(s2.size(), 3u);
  // The segment number counts on through the batch, from 4 to 5, and does not start again with
  // each title. Without interest the code is 3 followed by zeros, and without protest or write-off
  // the block at 221 is 3001000.
  Confere(s2[0], 240,
          {{9, 14, "00005P"}, {41, 57, "21" + std::string(15, '0')}, {118, 141, "3" + std::string(23, '0')},
           {142, 165, std::string(24, '0')}, {221, 227, "3001000"}},
          "P2");
  Confere(s2[1], 240, {{9, 14, "00006Q"}, {154, 169, std::string(16, '0')}, {210, 212, "   "}}, "Q2");
  Confere(s2[2], 240, {{9, 14, "00007R"}, {66, 89, std::string(24, '0')}, {100, 179, std::string(80, ' ')}}, "R2");

  // The entries are placeholders: one header and two titles, the same number as the 000002
  // expected in the trailer. The segments and the sum come from the running totals kept while the
  // details were built.
  const std::vector<std::string> remessa{"h", "t1", "t2"};
  const std::vector<std::string> trailer = Registros(boleto.Banco()->MontarTrailerRemessa240(remessa));
  ASSERT_EQ(trailer.size(), 2u);
  // Nine records: four segments of the first title, three of the second, and the batch's own
  // header and trailer. The sum is 150.00 + 99.99 = 249.99. The file trailer adds the two file
  // records and so says 11.
  Confere(trailer[0], 240,
          {{1, 17, "10400015" + std::string(9, ' ')}, {18, 23, "000009"}, {24, 29, "000002"},
           {30, 46, "00000000000024999"}, {47, 92, std::string(46, '0')}, {93, 240, std::string(148, ' ')}},
          "lote");
  Confere(trailer[1], 240,
          {{1, 17, "10499999" + std::string(9, ' ')}, {18, 29, "000001000011"}, {30, 240, std::string(211, ' ')}},
          "arquivo");
  // Building the trailer sets both totals back to zero, so another remittance from the same object
  // does not carry these seven segments along.
  EXPECT_EQ(Banco().QtdeRegistrosDetalhe, 0);
  EXPECT_EQ(Banco().ValorTotalTitulos, 0);
}

TEST_F(Caixa, Remessa240Casos) {
  boleto.LayoutRemessa = L::c240;
  // The settings of these first lines, test mode, versions 107 and 67 and a seven-digit code, stay
  // in force for the whole test.
  boleto.Homologacao = true;
  boleto.Banco()->SetLayoutVersaoArquivo(107);
  boleto.Banco()->SetLayoutVersaoLote(67);
  boleto.Cedente()->CodigoCedente = "1234567";
  const std::vector<std::string> cabecalho = Registros(boleto.Banco()->MontarHeaderRemessa240(1));
  EXPECT_EQ(Pos(cabecalho[0], 59, 65), "1234567");
  EXPECT_EQ(Pos(cabecalho[0], 164, 166), "107");
  EXPECT_EQ(Pos(cabecalho[0], 192, 211), "REMESSA-TESTE       ");
  EXPECT_EQ(Pos(cabecalho[1], 14, 16), "067");
  EXPECT_EQ(Pos(cabecalho[1], 34, 40), "1234567");
  // With seven digits the code stands at 34 to 40 and the six places at 60 to 65 become zeros. In
  // Remessa240CampoACampo these held 123123 again.
  EXPECT_EQ(Pos(cabecalho[1], 60, 65), "000000");
  TVozuTitulo* t = Titulo("RG", "9");
  // Zeros in this setup, while the same three positions of segment Q are blank in
  // Remessa240CampoACampo.
  EXPECT_EQ(Pos(Registros(boleto.Banco()->MontarDetalheRemessa240(t))[1], 210, 212), "000");

  struct Caso {
    const char* especie;
    const char* codigo;
  };
  // Case does not matter here, as "dm" gives 02, and an unknown kind gives 99. The CNAB 400
  // records differ in both respects: there "dm" is unknown and unknown kinds give 00.
  for (const Caso& c : {Caso{"dm", "02"}, Caso{"CPR", "25"}, Caso{"NF", "23"}, Caso{"XX", "99"}, Caso{"CH", "01"}}) {
    TVozuTitulo* u = Titulo("RG", "9");
    u->EspecieDoc = c.especie;
    EXPECT_EQ(Pos(Registros(boleto.Banco()->MontarDetalheRemessa240(u))[0], 107, 108), c.codigo) << c.especie;
  }
  struct Emissao {
    TVozuResponEmissao resp;
    const char* codigo;
  };
  for (const Emissao& c : {Emissao{TVozuResponEmissao::tbCliEmite, "20"}, Emissao{TVozuResponEmissao::tbBancoEmite, "11"},
                           Emissao{TVozuResponEmissao::tbBancoReemite, "41"},
                           Emissao{TVozuResponEmissao::tbBancoNaoReemite, "50"},
                           Emissao{TVozuResponEmissao::tbBancoPreEmite, "02"}}) {
    // The issuer is set on the assignor, not on the title, and the last value stays for the rest
    // of the test. The later checks do not look at positions 61 and 62.
    boleto.Cedente()->ResponEmissao = c.resp;
    const std::string p = Registros(boleto.Banco()->MontarDetalheRemessa240(Titulo("RG", "9")))[0];
    EXPECT_EQ(p.size(), 240u);
    EXPECT_EQ(Pos(p, 61, 62), c.codigo);
  }
  // Interest code: explicit, derived or none.
  TVozuTitulo* mora = Titulo("RG", "9");
  mora->ValorMoraJuros = 1;
  mora->SetCodigoMora("2");
  EXPECT_EQ(Pos(Registros(boleto.Banco()->MontarDetalheRemessa240(mora))[0], 118, 126), "200000000");
  // Write-off ten days after the due date; protest after it with no write-off.
  TVozuTitulo* baixa = Titulo("RG", "9");
  baixa->DataBaixa = baixa->Vencimento() + 10;
  // No protest is 3 with 00 days, then write-off code 1 with 010 days. Dates count in days, so the
  // 10 added to the due date comes back as that term.
  EXPECT_EQ(Pos(Registros(boleto.Banco()->MontarDetalheRemessa240(baixa))[0], 221, 227), "3001010");
  TVozuTitulo* protesto = Titulo("RG", "9");
  protesto->SetDataProtesto(protesto->Vencimento() + 5);
  EXPECT_EQ(Pos(Registros(boleto.Banco()->MontarDetalheRemessa240(protesto))[0], 224, 224), "2");
  // One or two message lines: an S segment with a blank text.
  TVozuTitulo* m = Titulo("RG", "9");
  m->Mensagem = {"Uma", "Duas"};
  const std::vector<std::string> seg = Registros(boleto.Banco()->MontarDetalheRemessa240(m));
  // Two messages already fit in segment R, yet the presence of messages alone adds segment S, here
  // with 200 blanks. It counts in the numbering and in the trailer like the others.
  ASSERT_EQ(seg.size(), 4u);
  EXPECT_EQ(Pos(seg[3], 14, 14), "S");
  EXPECT_EQ(Pos(seg[3], 18, 218), "3" + std::string(200, ' '));
  // A fixed fine.
  TVozuTitulo* multa = Titulo("RG", "9");
  multa->PercentualMulta = 7.5;
  multa->MultaValorFixo = true;
  multa->DataMulta = EncodeDate(2025, 3, 15);
  // Code 1 for a fixed amount, the fine's own date 15/03/2025, and 7.50 as 750 in fifteen digits.
  EXPECT_EQ(Pos(Registros(boleto.Banco()->MontarDetalheRemessa240(multa))[2], 66, 89),
            "115032025000000000000750");
  // A wrong carteira writes nothing and counts nothing.
  const int antes = Banco().QtdeRegistrosDetalhe;
  const double total = Banco().ValorTotalTitulos;
  TVozuTitulo* errado = Titulo("XX", "9");
  EXPECT_EQ(Falha([&] { boleto.Banco()->MontarDetalheRemessa240(errado); }).first, kCarteiraInvalida);
  EXPECT_EQ(Banco().QtdeRegistrosDetalhe, antes);
  EXPECT_EQ(Banco().ValorTotalTitulos, total);
  // Protest days that two digits cannot hold are refused, not cut.
  TVozuTitulo* longo = Titulo("RG", "9");
  longo->NumeroDocumento = "NF-150";
  longo->SetDataProtesto(longo->Vencimento() + 150);
  longo->SetDiasDeProtesto(150);
  // The message must name the document, so that the user can find the title among many, and it
  // comes as the core's exception. The error for a wrong carteira comes as the runtime's plain
  // one.
  const auto [mensagem, doNucleo] = Falha([&] { boleto.Banco()->MontarDetalheRemessa240(longo); });
  EXPECT_NE(mensagem.find("NF-150"), std::string::npos) << mensagem;
  EXPECT_TRUE(doNucleo);
}

TEST_F(Caixa, Remessa240AbandonadaNaoContaNaSeguinte) {
  boleto.LayoutRemessa = L::c240;
  Titulo("RG", "1");
  boleto.ListadeBoletos()->GetObject(0)->SetValorDocumento(Currency::FromDouble(10));
  // The second title makes the generation fail after a valid first one, which is the state that
  // could leave that title's segments and its 10.00 in the running totals.
  Titulo("XX", "2");
  std::ostringstream falha;
  EXPECT_THROW(boleto.GerarRemessaStream(1, falha), vero::rtl::Exception);
  // Without this the title with carteira XX would still be in the list and the second generation
  // would fail as well.
  boleto.ListadeBoletos()->Clear();
  Titulo("RG", "3")->SetValorDocumento(Currency::FromDouble(20));
  std::ostringstream saida;
  boleto.GerarRemessaStream(2, saida);
  const std::vector<std::string> linhas = LinhasNaoVazias(saida.str());
  ASSERT_EQ(linhas.size(), 7u);
  // Three segments and the batch's two records make 5, one title makes 1, and the sum is 20.00.
  // Leftovers of the abandoned file would show as 8 records and 30.00.
  EXPECT_EQ(Pos(linhas[5], 18, 46), "000005000001" "00000000000002000");
  EXPECT_EQ(Pos(linhas[6], 24, 29), "000007");
}

TEST_F(Caixa, Remessa400CampoACampo) {
  boleto.LayoutRemessa = L::c400;
  std::vector<std::string> remessa;
  // Unlike the CNAB 240 calls, which return a text, the CNAB 400 ones append to the vector they
  // are given, and a record's sequence number continues from what is already in it.
  boleto.Banco()->MontarHeaderRemessa400(7, remessa);
  ASSERT_EQ(remessa.size(), 1u);
  Confere(remessa[0], 400,
          {{1, 26, "01REMESSA01COBRANCA       "}, {27, 37, "1234123123 "}, {38, 46, std::string(9, ' ')},
           {47, 76, "CEDENTE DE TESTE" + std::string(14, ' ')}, {77, 94, "104C ECON FEDERAL "},
           {95, 100, Hoje("ddmmyy")}, {101, 389, std::string(289, ' ')}, {390, 400, "00007000001"}},
          "header");

  TVozuTitulo* t = Completo(Titulo("RG", "1234"));
  t->Instrucao3 = "7";
  // Monthly rate, written as 3 at position 77. The field 31103252 joins this code, the date
  // 11/03/25 and the discount code 2.
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->Mensagem = {"Primeira linha", "segunda"};
  t->SetDataProtesto(t->Vencimento() + 45);
  boleto.Banco()->MontarDetalheRemessa400(t, remessa);
  // Header, detail and a message record of type 2. The last exists because the title has messages,
  // and it takes a sequence number of its own.
  ASSERT_EQ(remessa.size(), 3u);
  // The fine is written as an amount here: 2 per cent of 150.00 is 3.00, so 0000000300. The block
  // 07451 is the third instruction 7 filled to two digits, the 45 days to protest and a final 1.
  // Texts come in upper case, and the street number follows a comma, unlike in CNAB 240.
  Confere(remessa[1], 400,
          {{1, 17, "10211222333000181"}, {18, 27, "1234123123"}, {28, 31, "2000"},
           {32, 56, "SEU-1" + std::string(20, ' ')}, {57, 73, "14000000000001234"}, {74, 76, "   "},
           {77, 84, "31103252"}, {85, 106, std::string(22, ' ')}, {107, 110, "0101"}, {111, 120, "DOC-77    "},
           {121, 126, "100325"}, {127, 139, "0000000015000"}, {140, 147, "10400000"}, {148, 150, "01A"},
           {151, 156, "200225"}, {157, 160, "0100"}, {161, 173, "0000000000012"}, {174, 179, "050325"},
           {180, 192, "0000000000500"}, {193, 205, "0000000000050"}, {206, 218, "0000000000225"},
           {219, 234, "0211444777000161"}, {235, 274, "PAGADOR EXEMPLO LTDA" + std::string(20, ' ')},
           {275, 314, "RUA DAS FLORES, 120 SALA 3" + std::string(14, ' ')}, {315, 326, "CENTRO      "},
           {327, 334, "70040010"}, {335, 351, "BRASILIA       DF"}, {352, 357, "110325"}, {358, 367, "0000000300"},
           {368, 389, "AVALISTA EXEMPLO      "}, {390, 394, "07451"}, {395, 400, "000002"}},
          "detalhe");
  // Building the record also changes the title: the instructions are filled in from the protest
  // date, 01 and 00 here. A caller that writes the same title again starts from these values.
  EXPECT_EQ(t->Instrucao1, "01");
  EXPECT_EQ(t->Instrucao2, "00");
  Confere(remessa[2], 400,
          {{1, 17, "20211222333000181"}, {18, 28, "1234123123 "}, {29, 56, std::string(28, ' ')},
           {57, 73, "14000000000001234"}, {74, 106, std::string(33, ' ')}, {107, 110, "0101"},
           {111, 139, std::string(29, ' ')}, {140, 142, "104"},
           {143, 222, "PRIMEIRA LINHA" + std::string(26, ' ') + "SEGUNDA" + std::string(33, ' ')},
           {223, 394, std::string(172, ' ')}, {395, 400, "000003"}},
          "mensagem");

  // Issued by the bank: modality 11 and no nosso número; no interest, no
  // discount date, no protest.
  TVozuTitulo* u = Titulo("RG", "55", TVozuCarteiraEnvio::tceBanco);
  u->EspecieDoc = "dm";
  u->ValorDesconto = Currency::FromDouble(1);
  u->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo;
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  boleto.Banco()->MontarDetalheRemessa400(u, remessa);
  ASSERT_EQ(remessa.size(), 4u);
  // No interest gives 5 and a date of zeros, followed by discount code 1. A discount without date
  // is written as 777777. Without protest the instruction is 02, and the days default to 99, seen
  // in 00991.
  Confere(remessa[3], 400,
          {{28, 29, "11"}, {57, 73, "11" + std::string(15, '0')}, {77, 84, "50000001"}, {109, 110, "13"},
           {148, 149, "00"}, {157, 160, "0200"}, {174, 179, "777777"}, {352, 367, std::string(16, '0')},
           {390, 394, "00991"}, {395, 400, "000004"}},
          "sem mensagem");
  boleto.Banco()->MontarTrailerRemessa400(remessa);
  Confere(remessa[4], 400, {{1, 1, "9"}, {2, 394, std::string(393, ' ')}, {395, 400, "000005"}}, "trailer");
}

TEST_F(Caixa, Remessa400Casos) {
  boleto.LayoutRemessa = L::c400;
  std::vector<std::string> remessa{"cabecalho"};
  auto detalhe = [&](TVozuTitulo* t) {
    boleto.Banco()->MontarDetalheRemessa400(t, remessa);
    // Returns the record just added. This holds because the titles of this test have no messages;
    // with them the last record would be the message record and not the detail.
    return remessa.back();
  };
  struct Especie {
    const char* especie;
    const char* codigo;
  };
  for (const Especie& c : {Especie{"DM", "01"}, Especie{"NP", "02"}, Especie{"DS", "03"}, Especie{"NS", "05"},
                           Especie{"LC", "06"}, Especie{"OU", "09"}, Especie{"CH", "00"}, Especie{"dm", "00"}}) {
    TVozuTitulo* t = Titulo("RG", "1");
    t->EspecieDoc = c.especie;
    EXPECT_EQ(Pos(detalhe(t), 148, 149), c.codigo) << c.especie;
  }
  struct Mora {
    double valor;
    const char* codigo;
    TVozuCodigoJuros tipo;
    const char* esperado;
  };
  // An explicit code wins over the title's kind of interest, as the second case shows: 2 and not
  // 3. Without a code the kind decides. A value of zero gives 5, no interest, even when a code is
  // set.
  for (const Mora& c : {Mora{1, "", TVozuCodigoJuros::cjTaxaMensal, "3"}, Mora{1, "2", TVozuCodigoJuros::cjTaxaMensal, "2"},
                        Mora{1, "", TVozuCodigoJuros::cjValorDia, "1"}, Mora{1, "", TVozuCodigoJuros::cjIsento, "5"},
                        Mora{0, "1", TVozuCodigoJuros::cjValorDia, "5"}}) {
    TVozuTitulo* t = Titulo("RG", "1");
    t->ValorMoraJuros = c.valor;
    t->SetCodigoMora(c.codigo);
    t->CodigoMoraJuros = c.tipo;
    EXPECT_EQ(Pos(detalhe(t), 77, 77), c.esperado) << c.codigo;
  }
  struct Desconto {
    TVozuTipoDesconto tipo;
    const char* codigo;
  };
  // The casts reach numbers beyond the named kinds used here: 6 is written as it is, and 7 falls
  // back to 1, as does a title without a discount kind.
  for (const Desconto& c : {Desconto{TVozuTipoDesconto::tdValorFixoAteData, "1"},
                            Desconto{TVozuTipoDesconto::tdPercentualAteData, "2"},
                            Desconto{TVozuTipoDesconto::tdSemTipoDesconto, "1"},
                            Desconto{static_cast<TVozuTipoDesconto>(6), "6"},
                            Desconto{static_cast<TVozuTipoDesconto>(7), "1"}}) {
    TVozuTitulo* t = Titulo("RG", "1");
    t->ValorDesconto = Currency::FromDouble(3);
    t->DataDesconto = EncodeDate(2025, 3, 1);
    t->TipoDesconto = c.tipo;
    const std::string d = detalhe(t);
    EXPECT_EQ(Pos(d, 84, 84) + Pos(d, 174, 179), std::string(c.codigo) + "010325");
  }
  // Fine without its own date takes the interest date; none at all writes zeros.
  TVozuTitulo* multa = Titulo("RG", "1");
  multa->PercentualMulta = 2;
  // 2 per cent of 150.00 is 300 cents, behind a date of six zeros. The same title is then written
  // again with an interest date, and each call adds one more record to the vector.
  EXPECT_EQ(Pos(detalhe(multa), 352, 367), "0000000000000300");
  multa->ValorMoraJuros = 1;
  multa->DataMoraJuros = EncodeDate(2025, 3, 12);
  EXPECT_EQ(Pos(detalhe(multa), 352, 357), "120325");
  // Only the letters a to z are raised.
  TVozuTitulo* nome = Titulo("RG", "1");
  nome->Sacado()->NomeSacado = "joão ávila";
  // The accented letters stay as they are. They take two bytes each in UTF-8, so these ten letters
  // and blank fill the twelve bytes compared.
  EXPECT_EQ(Pos(detalhe(nome), 235, 274).substr(0, 12), "JOãO áVILA");
  // Write-off days when there is no protest.
  TVozuTitulo* baixa = Titulo("RG", "1");
  baixa->DataBaixa = baixa->Vencimento() + 30;
  const std::string b = detalhe(baixa);
  // Instruction 02 with 00 after it, and 30 days at 392 and 393, the same place that holds the
  // protest days when there is a protest.
  EXPECT_EQ(Pos(b, 157, 160) + Pos(b, 392, 393), "020030");
  // Seven-digit mode.
  boleto.Banco()->SetLayoutVersaoArquivo(7);
  boleto.Cedente()->CodigoCedente = "7654321";
  const std::string sete = detalhe(Titulo("SR", "1"));
  EXPECT_EQ(Pos(sete, 18, 27), "0007654321");
  EXPECT_EQ(Pos(sete, 57, 58), "24");
  std::vector<std::string> cabecalho;
  boleto.Banco()->MontarHeaderRemessa400(1, cabecalho);
  EXPECT_EQ(Pos(cabecalho[0], 31, 37) + Pos(cabecalho[0], 101, 103), "7654321007");
  boleto.Banco()->SetLayoutVersaoArquivo(50);
  boleto.Cedente()->CodigoCedente = "123123";
  // A short branch still takes its four positions.
  boleto.Cedente()->SetAgencia("");
  boleto.Cedente()->SetAgencia("12");
  // The header call appends, so the earlier header has to be removed for index 0 to be the new
  // one.
  cabecalho.clear();
  boleto.Banco()->MontarHeaderRemessa400(1, cabecalho);
  EXPECT_EQ(Pos(cabecalho[0], 27, 37), "0012123123 ");
  EXPECT_EQ(cabecalho[0].size(), 400u);
  for (TVozuResponEmissao r : {TVozuResponEmissao::tbBancoReemite, TVozuResponEmissao::tbBancoNaoReemite,
                               TVozuResponEmissao::tbBancoPreEmite}) {
    boleto.Cedente()->ResponEmissao = r;
    const std::string d = detalhe(Titulo("RG", "1"));
    EXPECT_EQ(d.size(), 400u);
    EXPECT_EQ(Pos(d, 28, 29), "0" + boleto.Banco()->BancoClass()->CodigoResponEmissao());
  }
  // Refusals: a wrong carteira touches nothing; a protest term past 99 days.
  const size_t antes = remessa.size();
  TVozuTitulo* errado = Titulo("SIG14", "1");
  errado->Instrucao1 = "xx";
  EXPECT_EQ(Falha([&] { boleto.Banco()->MontarDetalheRemessa400(errado, remessa); }).first, kCarteiraInvalida);
  EXPECT_EQ(remessa.size(), antes);
  // The carteira is checked before the instructions are filled in, otherwise the title would have
  // lost its own value here, as happens in a successful call.
  EXPECT_EQ(errado->Instrucao1, "xx");
  TVozuTitulo* longo = Titulo("RG", "1");
  longo->NumeroDocumento = "NF-9";
  longo->SetDataProtesto(longo->Vencimento() + 120);
  EXPECT_NE(Falha([&] { boleto.Banco()->MontarDetalheRemessa400(longo, remessa); }).first.find("NF-9"),
            std::string::npos);
  EXPECT_EQ(remessa.size(), antes);
}

// A CNAB 240 return built from a written remittance, at the positions of
// the return layout: one T and one U per P segment.
std::string Retorno240DaRemessa(const std::vector<std::string>& remessa, const std::string& ocorrencia) {
  std::string cabecalho = remessa[0];
  // Position 143 tells a return, 2, from a remittance, 1; the remaining file header is reused as
  // written. The T put at position 9 does the same for the batch.
  Por(cabecalho, 143, "2");
  std::string lote = remessa[1];
  Por(lote, 9, "T");
  std::string texto = cabecalho + "\r\n" + lote + "\r\n";
  int sequencia = 0;
  std::string q;
  // Starts after the two headers. A title is completed at its R segment, with the Q kept from the
  // step before and the P two records back, so the remittance must have P, Q and R in a row. S
  // segments and trailers are passed over.
  for (size_t i = 2; i < remessa.size(); ++i) {
    const std::string& r = remessa[i];
    if (Pos(r, 14, 14) == "Q") q = r;
    if (Pos(r, 14, 14) != "R") continue;
    const std::string& p = remessa[i - 2];
    std::string t(240, ' ');
    Por(t, 1, "10400013");
    Por(t, 9, ZerosEsquerda(++sequencia, 5) + "T " + ocorrencia);
    // Modality and number, seventeen digits, move from position 41 in the remittance to 40 in the
    // return. The lines below move the other fields in the same way, each to its place in the
    // return layout.
    Por(t, 40, Pos(p, 41, 42) + Pos(p, 43, 57));
    Por(t, 59, Pos(p, 63, 73));
    Por(t, 74, Pos(p, 78, 85));
    Por(t, 82, Pos(p, 86, 100));
    // Zeros for the paying bank and branch; the reader then reports 104, the bank of the file
    // itself.
    Por(t, 97, "00000000");
    Por(t, 106, Pos(p, 196, 220));
    Por(t, 133, Pos(q, 18, 33) + Pos(q, 34, 73));
    Por(t, 199, "000000000000250");
    // One field, two uses: the reader gives 03 as the reason or channel and "Cheque" for the 02
    // behind it. Under occurrence 03 the same digits are read through the rejection table.
    Por(t, 214, "0302");
    std::string u(240, ' ');
    Por(u, 1, "10400013");
    Por(u, 9, ZerosEsquerda(++sequencia, 5) + "U " + ocorrencia);
    Por(u, 18, std::string(60, '0'));
    Por(u, 78, Pos(p, 86, 100) + Pos(p, 86, 100) + std::string(30, '0'));
    // Occurrence date and credit date in one piece: 11/03/2025 and 12/03/2025.
    Por(u, 138, "1103202512032025");
    texto += t + "\r\n" + u + "\r\n";
  }
  // The two trailers are copied unchanged, so their counts are those of the remittance and not of
  // the lines written here. The function needs at least the two headers and the two trailers.
  texto += remessa[remessa.size() - 2] + "\r\n" + remessa.back() + "\r\n";
  return texto;
}

TEST_F(Caixa, Remessa240LidaDeVoltaPorUmRetorno) {
  boleto.LayoutRemessa = L::c240;
  Completo(Titulo("RG", "123456789012345"))->Mensagem = {"Uma mensagem"};
  TVozuTitulo* b = Titulo("SR", "42");
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  b->SetVencimento(EncodeDate(2026, 1, 31));
  // An empty own number makes the writer use the document number in its place, which is why the
  // comparison below has two branches.
  b->SeuNumero = "";
  std::ostringstream saida;
  boleto.GerarRemessaStream(5, saida);
  const std::vector<std::string> remessa = LinhasNaoVazias(saida.str());
  // Two headers, four segments for the title with a message, three for the other, and two
  // trailers.
  ASSERT_EQ(remessa.size(), 2u + 4u + 3u + 2u);
  std::stringstream retorno(Retorno240DaRemessa(remessa, "06"));
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica);
  // Takes the assignor from the file. Without it the reader would compare the file with the
  // assignor already set, which is empty in this new object.
  lido.LeCedenteRetorno = true;
  lido.LerRetorno(retorno);
  EXPECT_EQ(lido.LayoutRemessa, L::c240);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(lido.NumeroArquivo, 5);
  EXPECT_EQ(lido.Cedente()->Nome, "Cedente de Teste");
  EXPECT_EQ(lido.Cedente()->CNPJCPF(), boleto.Cedente()->CNPJCPF());
  EXPECT_EQ(lido.Cedente()->Agencia(), "01234");
  EXPECT_EQ(lido.Cedente()->CodigoCedente, "123123");
  // Account and digit come from the code's positions of the header.
  EXPECT_EQ(lido.Cedente()->Conta(), "0000012312");
  EXPECT_EQ(lido.Cedente()->ContaDigito, "3");
  EXPECT_EQ(lido.DataArquivo, std::floor(vero::rtl::Now()));
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* o = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* r = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(r->GetNossoNumero(), o->GetNossoNumero()) << i;
    EXPECT_EQ(r->Carteira(), o->Carteira()) << i;
    EXPECT_EQ(r->ValorDocumento(), o->ValorDocumento()) << i;
    EXPECT_EQ(r->ValorPago, o->ValorDocumento()) << i;
    EXPECT_EQ(r->Vencimento(), o->Vencimento()) << i;
    EXPECT_EQ(r->SeuNumero, o->SeuNumero.empty() ? o->NumeroDocumento : o->SeuNumero) << i;
    EXPECT_EQ(vero::rtl::Trim(r->NumeroDocumento), o->NumeroDocumento) << i;
    EXPECT_EQ(vero::rtl::Trim(r->Sacado()->NomeSacado), o->Sacado()->NomeSacado) << i;
    EXPECT_EQ(r->Sacado()->CNPJCPF, "011444777000161") << i;
    EXPECT_EQ(r->Sacado()->Pessoa, TVozuPessoa::pJuridica) << i;
    EXPECT_EQ(r->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado) << i;
    EXPECT_EQ(r->MotivoLiquidacao, "03") << i;
    EXPECT_EQ(r->DescricaoMotivoLiquidacao, "Agências CAIXA") << i;
    EXPECT_EQ(r->Liquidacao()->FormaPagto, "Cheque") << i;
    EXPECT_EQ(r->Liquidacao()->Banco, 104) << i;
    EXPECT_EQ(r->ValorDespesaCobranca, Currency::FromDouble(2.5)) << i;
    EXPECT_EQ(r->DataOcorrencia, EncodeDate(2025, 3, 11)) << i;
    EXPECT_EQ(r->DataCredito, EncodeDate(2025, 3, 12)) << i;
    EXPECT_TRUE(r->MotivoRejeicaoComando.empty()) << i;
  }
  // The same file as a rejection: reason 03 read through the rejection table.
  std::stringstream rejeitado(Retorno240DaRemessa(remessa, "03"));
  // Reading again with the same object replaces the titles, so index 0 is the rejected one and not
  // the payment from before.
  lido.LerRetorno(rejeitado);
  TVozuTitulo* r = lido.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(r->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  // The reason is kept as a number without its leading zero, while the description shows 03. A
  // rejection fills these lists and leaves the payment channel empty.
  EXPECT_EQ(r->MotivoRejeicaoComando, std::vector<std::string>{"3"});
  EXPECT_EQ(r->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"03-Código do Segmento Inválido"});
  EXPECT_TRUE(r->MotivoLiquidacao.empty());
}

// A CNAB 400 return built from a written remittance.
std::string Retorno400DaRemessa(const std::vector<std::string>& remessa, const std::string& ocorrencia,
                                const std::string& motivo) {
  std::string cabecalho = remessa[0];
  Por(cabecalho, 1, "02RETORNO");
  std::string texto = cabecalho + "\r\n";
  // Leaves out the header and the trailer. Writing i + 1 on the left avoids taking 1 from an
  // unsigned size.
  for (size_t i = 1; i + 1 < remessa.size(); ++i) {
    const std::string& d = remessa[i];
    if (d[0] != '1') {
      texto += d + "\r\n";  // a message record: skipped by the reader
      continue;
    }
    std::string r(400, ' ');
    Por(r, 1, "1");
    // Own number and full bank number stand at the same positions, 32 to 73, in both directions,
    // so they are copied in one piece.
    Por(r, 32, Pos(d, 32, 73));
    Por(r, 80, motivo);
    Por(r, 109, ocorrencia + "150325");
    Por(r, 117, Pos(d, 111, 120));
    Por(r, 147, Pos(d, 121, 139));
    Por(r, 176, "0000000000175");
    // The zeros fill 215 to 279 and have to come before the paid amount, which is written over 254
    // to 266 in the middle of them. The other order would erase the amount.
    Por(r, 215, std::string(65, '0'));
    Por(r, 254, Pos(d, 127, 139));
    Por(r, 294, "160325");
    Por(r, 395, Pos(d, 395, 400));
    texto += r + "\r\n";
  }
  return texto + remessa.back() + "\r\n";
}

TEST_F(Caixa, Remessa400LidaDeVoltaPorUmRetorno) {
  boleto.LayoutRemessa = L::c400;
  Completo(Titulo("RG", "123456789012345"))->Mensagem = {"Uma mensagem"};
  TVozuTitulo* b = Titulo("SR", "42");
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  b->SetVencimento(EncodeDate(2026, 1, 31));
  std::ostringstream saida;
  boleto.GerarRemessaStream(9, saida);
  const std::vector<std::string> remessa = LinhasNaoVazias(saida.str());
  // Header, detail, message record, second detail and trailer. The loop below checks that the
  // sequence numbers run from 1 without a gap across the record types.
  ASSERT_EQ(remessa.size(), 5u);
  for (size_t i = 0; i < remessa.size(); ++i) EXPECT_EQ(Pos(remessa[i], 395, 400), ZerosEsquerda(static_cast<int64_t>(i) + 1, 6));

  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica);
  // This reading checks the file's assignor against these two values instead of taking it over, so
  // they must match what the remittance was written with.
  lido.Cedente()->SetAgencia("1234");
  lido.Cedente()->CodigoCedente = "123123";
  std::stringstream retorno(Retorno400DaRemessa(remessa, "21", "00"));
  lido.LerRetorno(retorno);
  EXPECT_EQ(lido.LayoutRemessa, L::c400);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(lido.NumeroArquivo, 9);
  EXPECT_EQ(lido.DataArquivo, std::floor(vero::rtl::Now()));
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* o = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* r = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(r->GetNossoNumero(), o->GetNossoNumero()) << i;
    EXPECT_EQ(r->Carteira(), o->Carteira()) << i;
    EXPECT_EQ(r->ValorDocumento(), o->ValorDocumento()) << i;
    EXPECT_EQ(r->ValorRecebido, o->ValorDocumento()) << i;
    EXPECT_EQ(r->Vencimento(), o->Vencimento()) << i;
    // The writer raised this field to upper case, so the original cannot be expected back as it
    // was. The comparison raises it too.
    EXPECT_EQ(vero::rtl::Trim(r->SeuNumero), vero::rtl::UpperCase(o->SeuNumero)) << i;
    EXPECT_EQ(vero::rtl::Trim(r->NumeroDocumento), o->NumeroDocumento) << i;
    EXPECT_EQ(r->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado) << i;
    EXPECT_EQ(r->DataOcorrencia, EncodeDate(2025, 3, 15)) << i;
    EXPECT_EQ(r->DataCredito, EncodeDate(2025, 3, 16)) << i;
    EXPECT_EQ(r->ValorDespesaCobranca, Currency::FromDouble(1.75)) << i;
  }
  // Refused titles carry their reason; an assignor that differs is refused.
  std::stringstream recusado(Retorno400DaRemessa(remessa, "99", "25"));
  lido.LerRetorno(recusado);
  EXPECT_EQ(lido.ListadeBoletos()->GetObject(1)->MotivoRejeicaoComando, std::vector<std::string>{"25"});
  EXPECT_EQ(lido.ListadeBoletos()->GetObject(1)->DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"Dígito do Nosso Número não confere"});
  // The file still says 123123, so the reading must stop with a message that shows the branch and
  // account found in the file.
  lido.Cedente()->CodigoCedente = "999999";
  std::stringstream outro(Retorno400DaRemessa(remessa, "21", "00"));
  EXPECT_EQ(Falha([&] { lido.LerRetorno(outro); }).first,
            "Agencia: 1234 \\ Conta: 123123 do arquivo não correspondem aos dados do Cedente!");
}

TEST_F(Caixa, Retorno400LinhasEFalhas) {
  boleto.LayoutRemessa = L::c400;
  boleto.LeCedenteRetorno = true;
  boleto.NomeArqRetorno = "ret.ret";
  std::string cabecalho(400, ' ');
  Por(cabecalho, 1, "02RETORNO");
  // Four digits of branch, six of code and a blank: 0077 is kept as 00077 in five places, and
  // 654321 is the code.
  Por(cabecalho, 27, "0077654321 ");
  Por(cabecalho, 47, "OUTRO CEDENTE");
  Por(cabecalho, 77, "104");
  // A date of zeros and a file number that is not a number must both end as 0 instead of raising
  // an error.
  Por(cabecalho, 95, "000000");
  Por(cabecalho, 390, "ABCDE");
  // Makes a detail of zeros with a free record type, so the test can show which types are read.
  // Occurrence 02 is the confirmed manual write-off.
  auto detalhe = [](char tipo, const std::string& modalidade, const std::string& nosso) {
    std::string d(400, '0');
    d[0] = tipo;
    Por(d, 57, modalidade + nosso);
    Por(d, 109, "02");
    return d;
  };
  const std::string trailer = "9" + std::string(399, ' ');
  // Lowered to 9 so that two things show: the fifteen digits of the file are still accepted, and
  // the limit stands at 15 after the reading.
  boleto.Banco()->SetTamanhoMaximoNossoNum(9);
  // Types 7 and 1 give titles, types 2 and 9 do not. The last entry is a valid detail standing
  // after the trailer and is not read either, so the count is 2. Modality 00 gives a title without
  // carteira.
  boleto.Banco()->ProcessarRetorno400({cabecalho, detalhe('7', "24", "000000000000077"), detalhe('2', "14", "1"),
                                       detalhe('9', "14", "1"), detalhe('1', "00", "000000000000005"), trailer,
                                       detalhe('1', "14", "000000000000009")});
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->Carteira(), "SR");
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetNossoNumero(), "000000000000077");
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(1)->Carteira(), "");
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(1)->OcorrenciaOriginal()->Tipo, T::toRetornoBaixaManualConfirmada);
  EXPECT_EQ(boleto.NumeroArquivo, 0);
  EXPECT_EQ(boleto.DataArquivo, 0);
  EXPECT_EQ(boleto.Cedente()->Nome, "OUTRO CEDENTE");
  EXPECT_EQ(boleto.Cedente()->Agencia(), "00077");
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "654321");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 15);

  // A modality of no carteira stops the reading; the titles before it stay.
  boleto.Banco()->SetTamanhoMaximoNossoNum(9);
  const auto [mensagem, doNucleo] = Falha([&] {
    boleto.Banco()->ProcessarRetorno400(
        {cabecalho, detalhe('1', "14", "000000000000001"), detalhe('1', "13", "000000000000002"), trailer});
  });
  EXPECT_EQ(mensagem, kModalidadeInvalida);
  EXPECT_FALSE(doNucleo);
  // The earlier titles were cleared and the count is 2 again: the valid line, and the title
  // already created for the line with modality 13 when the error came.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
  // The limit must be back at 15 after the exception too, in the value seen through the bank
  // object as well as in the field of the class.
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 15);
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 15);

  std::string outroBanco = cabecalho;
  Por(outroBanco, 77, "237");
  EXPECT_EQ(Falha([&] { boleto.Banco()->ProcessarRetorno400({outroBanco, trailer}); }).first,
            "ret.retnão é um arquivo de retorno do Caixa Economica Federal");
  // The letter O in place of the zero: a bank number that is not numeric must give the same
  // refusal as another bank's number, not a conversion error.
  Por(outroBanco, 77, "1O4");
  EXPECT_EQ(Falha([&] { boleto.Banco()->ProcessarRetorno400({outroBanco, trailer}); }).first,
            "ret.retnão é um arquivo de retorno do Caixa Economica Federal");
  // The bank is checked before the list is cleared, so a file of another bank leaves the titles of
  // the previous reading in place.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
}

TEST_F(Caixa, Retorno240SegmentoWEModalidades) {
  boleto.LayoutRemessa = L::c240;
  boleto.LeCedenteRetorno = true;
  boleto.NomeArqRetorno = "r.ret";
  std::string cabecalho(240, ' ');
  Por(cabecalho, 1, "10400000");
  Por(cabecalho, 18, "1");
  Por(cabecalho, 53, "00321");
  Por(cabecalho, 59, "1234567");
  Por(cabecalho, 73, "PESSOA FISICA");
  Por(cabecalho, 158, "000012047");
  std::string lote(240, ' ');
  Por(lote, 1, "10400011T0100030 1");
  Por(lote, 19, "000052998224725");
  Por(lote, 192, "0102202600000000");
  // A T segment of zeros with a payer type of 9, which is neither person nor company. The reader
  // is expected to leave the payer's kind as it was.
  auto t = [](const std::string& ocorrencia, const std::string& modalidade, const std::string& motivo) {
    std::string l(240, '0');
    Por(l, 1, "1040001300001T " + ocorrencia);
    Por(l, 40, modalidade);
    Por(l, 133, "9");
    Por(l, 214, motivo);
    return l;
  };
  // A W segment carries one more reason for a title. It names no title itself, so its place after
  // a T is the one link between them.
  auto w = [](const std::string& ocorrencia, const std::string& motivo) {
    std::string l(240, ' ');
    Por(l, 1, "1040001300002W " + ocorrencia);
    Por(l, 29, motivo);
    return l;
  };
  const std::string trailer = "10499999" + std::string(232, ' ');
  boleto.DataCreditoLanc = EncodeDate(2020, 5, 5);
  // The first W stands before any T and is dropped. The next two come after the first T and both
  // join its title, even the one with occurrence 26. Occurrence 17 counts as a payment, so its 13
  // is a channel; 30 with reason 00 adds no reason.
  boleto.Banco()->ProcessarRetorno240({cabecalho, lote, w("03", "08"), t("03", "00", "08"), w("03", "09"),
                                       w("26", "AB"), t("17", "21", "13"), t("30", "11", "00"), trailer});
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
  EXPECT_EQ(boleto.Cedente()->Conta(), "0000123456");
  EXPECT_EQ(boleto.Cedente()->ContaDigito, "7");
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "1234567");
  EXPECT_EQ(boleto.NumeroArquivo, 12);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2026, 2, 1));
  EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2020, 5, 5));  // zeros in the file
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->Carteira(), "");
  EXPECT_EQ(a->Sacado()->Pessoa, TVozuPessoa::pFisica);  // digit 9 leaves it
  // The reason from the T segment is kept as a number, 8, and those from the W segments as the
  // text in the file. AB is not a number and is described as reason 0.
  EXPECT_EQ(a->MotivoRejeicaoComando, (std::vector<std::string>{"8", "09", "AB"}));
  EXPECT_EQ(a->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"08-Nosso Número Inválido", "09-Nosso Número Duplicado", "00 - Outros Motivos"}));
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->Carteira(), "SR");
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidadoAposBaixaOuNaoRegistro);
  EXPECT_EQ(b->MotivoLiquidacao, "13");
  EXPECT_EQ(b->DescricaoMotivoLiquidacao, "Decurso Prazo - Banco");
  EXPECT_EQ(b->Liquidacao()->Banco, 104);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(2)->Carteira(), "RG");
  EXPECT_TRUE(boleto.ListadeBoletos()->GetObject(2)->MotivoRejeicaoComando.empty());

  const auto [mensagem, doNucleo] = Falha(
      [&] { boleto.Banco()->ProcessarRetorno240({cabecalho, lote, t("06", "14", "00"), t("06", "15", "00"), trailer}); });
  EXPECT_EQ(mensagem, kModalidadeInvalida);
  // The refused line's title was created before its modality was read.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
  std::string outro = cabecalho;
  Por(outro, 1, "237");
  EXPECT_EQ(Falha([&] { boleto.Banco()->ProcessarRetorno240({outro, lote, trailer}); }).first,
            "r.retnão é um arquivo de retorno do Caixa Economica Federal");
}

// CNPJ check digits by modulo 11, weights 2 to 9.
bool CNPJValido(const std::string& numero) {
  // The length test comes first because the lambda indexes up to position 13, and each character
  // has to be a digit for the subtraction of '0' to make sense.
  if (numero.size() != 14 || numero.find_first_not_of("0123456789") != std::string::npos) return false;
  // Check digit over the first n digits, from the right, with the weights starting over after 9.
  // For 112223330001 the sum is 102, 102 mod 11 = 3 and 11 - 3 = 8; with that 8 added the sum is
  // 120, the remainder 10 and the second digit 1, so 11222333000181 is valid.
  auto digito = [&](size_t n) {
    int soma = 0, peso = 2;
    for (size_t i = n; i-- > 0;) {
      soma += (numero[i] - '0') * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
  };
  return digito(12) == numero[12] && digito(13) == numero[13];
}

// A CNAB 240 sample with a valid assignor tax number in both headers.
std::string ComCNPJValido(std::string texto) {
  // Offset 18 is position 19 in both records: fourteen digits in the file header, fifteen with a
  // leading zero in the batch header. The replacement has the same length as what it replaces, so
  // no later position moves. The first line must end in a line feed.
  texto.replace(18, 14, "11222333000181");
  texto.replace(texto.find('\n') + 1 + 18, 15, "011222333000181");
  return texto;
}

TEST_F(Caixa, RetornosDoIndice) {
  // One short text per title, kept under the path of the file, so that a file marked as a copy can
  // be compared with its original after both were read.
  std::map<std::string, std::vector<std::string>> resumo;
  int lidos = 0, recusados = 0, invalidos = 0;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "104") continue;
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica);
    b.LeCedenteRetorno = true;
    b.NomeArqRetorno = kCnab + "/" + l.path;
    if (l.remessaRetorno != "retorno") {
      // A refused remittance's answer: its header is no return header.
      ++recusados;
      EXPECT_EQ(Falha([&] { b.LerRetorno(); }).first,
                b.NomeArqRetorno + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240 válido.");
      EXPECT_EQ(b.QuantidadeTitulos(), 0);
      // Read past that check, its W segment comes before any T: no title.
      b.LayoutRemessa = L::c240;
      // Calls the reader directly, which skips the check that refused the file. The layout has to
      // be set by hand because the skipped step would have found it.
      b.Banco()->ProcessarRetorno240(LinhasNaoVazias(LerArquivo(b.NomeArqRetorno)));
      EXPECT_EQ(b.QuantidadeTitulos(), 0);
      continue;
    }
    ++lidos;
    const std::vector<std::string> original = LinhasNaoVazias(LerArquivo(b.NomeArqRetorno));
    // Looks at the batch header's tax number, the last fourteen of its fifteen digits. The test
    // decides with its own check which samples the setter has to refuse, so the expected refusal
    // does not depend on the code under test.
    if (l.layout == "240" && !CNPJValido(vero::rtl::RightStr(vero::rtl::Trim(Pos(original[1], 19, 33)), 14))) {
      // The assignor's setter refuses the sample's tax number; a copy with a valid one is read.
      ++invalidos;
      EXPECT_EQ(Falha([&] { b.LerRetorno(); }).first, "CNPJ inválido.") << l.path;
      std::stringstream copia(ComCNPJValido(LerArquivo(b.NomeArqRetorno)));
      ASSERT_NO_THROW(b.LerRetorno(copia)) << l.path;
    } else {
      ASSERT_NO_THROW(b.LerRetorno()) << l.path;
    }
    ASSERT_EQ(b.QuantidadeTitulos(), Detalhes(l)) << l.path;
    const std::vector<std::string> arquivo = LinhasNaoVazias(LerArquivo(b.NomeArqRetorno));
    std::vector<std::string>& titulos = resumo[l.path];
    if (l.layout == "400") {
      EXPECT_EQ(b.LayoutRemessa, L::c400);
      int i = 0;
      for (const std::string& d : arquivo) {
        if (d[0] != '1') continue;
        TVozuTitulo* t = b.ListadeBoletos()->GetObject(i++);
        EXPECT_EQ(t->GetNossoNumero(), Pos(d, 59, 73));
        // Raw counts ten-thousandths and the file has cents, hence the factor 100: 1.00 is 100 in
        // the file and 10000 in Raw.
        EXPECT_EQ(t->ValorDocumento().Raw(), std::stoll(Pos(d, 153, 165)) * 100);
        EXPECT_EQ(t->ValorRecebido.Raw(), std::stoll(Pos(d, 254, 266)) * 100);
        titulos.push_back(t->GetNossoNumero() + "|" + std::to_string(t->ValorDocumento().Raw()));
      }
      continue;
    }
    EXPECT_EQ(b.LayoutRemessa, L::c240);
    int i = 0;
    for (size_t k = 1; k + 1 < arquivo.size(); ++k) {
      const std::string& s = arquivo[k];
      if (Pos(s, 14, 14) != "T") continue;
      TVozuTitulo* t = b.ListadeBoletos()->GetObject(i++);
      const std::string nosso = Pos(s, 42, 56);
      // A number left blank in the file is read as fifteen zeros, since the title fills it up to
      // its full width.
      EXPECT_EQ(t->GetNossoNumero(), nosso == std::string(15, ' ') ? std::string(15, '0') : nosso) << l.path;
      EXPECT_EQ(t->ValorDocumento().Raw(), std::stoll(Pos(s, 82, 96)) * 100) << l.path;
      EXPECT_EQ(t->ValorDespesaCobranca.Raw(), std::stoll(Pos(s, 199, 213)) * 100) << l.path;
      const std::string& u = arquivo[k + 1];
      // The paid amount and the dates are in the U segment that follows the T. The test stops if
      // another segment stands there, as the positions below would then be read from the wrong
      // record.
      ASSERT_EQ(Pos(u, 14, 14), "U") << l.path;
      EXPECT_EQ(t->ValorPago.Raw(), std::stoll(Pos(u, 78, 92)) * 100) << l.path;
      EXPECT_EQ(t->DataOcorrencia, EncodeDate(std::stoi(Pos(u, 142, 145)), std::stoi(Pos(u, 140, 141)),
                                              std::stoi(Pos(u, 138, 139))))
          << l.path;
      // Due date, channel and credit date are compared for payments alone; other occurrences may
      // hold zeros there, which EncodeDate could not turn into a date.
      if (Pos(s, 16, 17) == "06") {
        EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado) << l.path;
        EXPECT_EQ(t->Vencimento(), EncodeDate(std::stoi(Pos(s, 78, 81)), std::stoi(Pos(s, 76, 77)),
                                              std::stoi(Pos(s, 74, 75))))
            << l.path;
        EXPECT_EQ(t->MotivoLiquidacao, Pos(s, 214, 215)) << l.path;
        EXPECT_FALSE(t->DescricaoMotivoLiquidacao.empty()) << l.path;
        EXPECT_EQ(t->Liquidacao()->FormaPagto, "Dinheiro") << l.path;
        EXPECT_EQ(t->DataCredito, EncodeDate(std::stoi(Pos(u, 150, 153)), std::stoi(Pos(u, 148, 149)),
                                             std::stoi(Pos(u, 146, 147))))
            << l.path;
      }
      titulos.push_back(t->GetNossoNumero() + "|" + std::to_string(t->ValorDocumento().Raw()) + "|" +
                        std::to_string(static_cast<int>(t->OcorrenciaOriginal()->Tipo)) + "|" + t->MotivoLiquidacao);
    }
    if (!l.duplicateOf.empty()) {
      // The original has to come before its copy in the index, because its summary must already be
      // stored. The count is tested first, since the [] below would otherwise add an empty entry
      // and hide the reason for the failure.
      ASSERT_EQ(resumo.count(l.duplicateOf), 1u) << l.path;
      EXPECT_EQ(titulos, resumo[l.duplicateOf]) << l.path;
    }
  }
  // Fixed totals, so that a sample missing from the index or skipped by the filter is noticed.
  // Three of the six returns need the copy with another tax number.
  EXPECT_EQ(lidos, 6);
  EXPECT_EQ(recusados, 1);
  EXPECT_EQ(invalidos, 3);
}

TEST_F(Caixa, RetornosDoIndiceEmDetalhe) {
  TVidoZizave b;
  b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica);
  // The file's assignor, checked rather than taken.
  b.Cedente()->SetAgencia("1234");
  // Five digits here against 043210 in the file: the comparison must not be upset by a leading
  // zero. With 43211 further down the same file is refused.
  b.Cedente()->CodigoCedente = "43210";
  b.Cedente()->SetCNPJCPF("11222333000181");
  const std::string texto =
      ComCNPJValido(LerArquivo(kCnab + "/andersondanilo+CnabPHP/tests/fixtures/cnab240/retorno_cnab240_caixa.ret"));
  std::stringstream arquivo(texto);
  b.LerRetorno(arquivo);
  EXPECT_EQ(b.NumeroArquivo, 1622);
  EXPECT_EQ(b.DataArquivo, EncodeDate(2014, 1, 6));
  ASSERT_EQ(b.QuantidadeTitulos(), 9);
  TVozuTitulo* t = b.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "000000011136997");
  EXPECT_EQ(t->Carteira(), "SR");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2014, 1, 2));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(80));
  EXPECT_EQ(t->Liquidacao()->Banco, 104);
  EXPECT_EQ(t->Liquidacao()->Agencia, "01086");
  EXPECT_EQ(t->MotivoLiquidacao, "02");
  EXPECT_EQ(t->DescricaoMotivoLiquidacao, "Casa Lotérica");
  // The sample's payer type is neither person nor company and is read as pOutras.
  EXPECT_EQ(t->Sacado()->Pessoa, TVozuPessoa::pOutras);
  EXPECT_EQ(t->DataCredito, EncodeDate(2014, 1, 7));
  b.Cedente()->CodigoCedente = "43211";
  std::stringstream outro(texto);
  EXPECT_EQ(Falha([&] { b.LerRetorno(outro); }).first,
            "Agencia: 01234 \\ Conta: 043210 do arquivo não correspondem aos dados do Cedente!");

  TVidoZizave c;
  c.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica);
  c.LeCedenteRetorno = true;
  c.NomeArqRetorno = kCnab + "/openboleto+OpenCnabPHP/samples/RETORNOCEF091116.ret";
  c.LerRetorno();
  ASSERT_EQ(c.QuantidadeTitulos(), 2);
  EXPECT_EQ(c.Cedente()->CNPJCPF(), "04.137.174/0001-51");
  EXPECT_EQ(c.Cedente()->CodigoCedente, "363841");
  EXPECT_EQ(c.ListadeBoletos()->GetObject(0)->Carteira(), "RG");
  // A title paid through another bank keeps that bank's number from the file. The default of 104
  // seen in the other tests applies when the field is zero.
  EXPECT_EQ(c.ListadeBoletos()->GetObject(0)->Liquidacao()->Banco, 341);
  EXPECT_EQ(c.ListadeBoletos()->GetObject(0)->DescricaoMotivoLiquidacao, "Compensação Eletrônica");
  TVozuTitulo* tarifa = c.ListadeBoletos()->GetObject(1);
  // A fee entry rather than a real title: no carteira, a due date of 0 and a number of zeros. The
  // reader has to accept it without raising the error for a wrong modality.
  EXPECT_EQ(tarifa->Carteira(), "");
  EXPECT_EQ(tarifa->OcorrenciaOriginal()->Tipo, T::toRetornoDebitoTarifas);
  EXPECT_EQ(tarifa->Vencimento(), 0);
  EXPECT_EQ(tarifa->GetNossoNumero(), std::string(15, '0'));

  TVidoZizave d;
  d.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica);
  d.LeCedenteRetorno = true;
  d.NomeArqRetorno = kCnab + "/eduardokum+laravel-boleto/tests/Retorno/files/cnab400/cef.ret";
  d.LerRetorno();
  EXPECT_EQ(d.DataArquivo, EncodeDate(2016, 10, 20));
  EXPECT_EQ(d.Cedente()->Agencia(), "01111");
  // Seven digits, taken from a CNAB 400 header that has no blank after a six-digit code.
  EXPECT_EQ(d.Cedente()->CodigoCedente, "9999990");
  ASSERT_EQ(d.QuantidadeTitulos(), 1);
  TVozuTitulo* u = d.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(u->Carteira(), "RG");
  EXPECT_EQ(u->GetNossoNumero(), "000000000000001");
  EXPECT_EQ(u->OcorrenciaOriginal()->Tipo, T::toRetornoBaixaManualConfirmada);
  // The document number keeps its blanks from the file; the reader does not trim it, which is why
  // the round-trip tests trim before they compare.
  EXPECT_EQ(u->NumeroDocumento, "         1");
  EXPECT_EQ(u->DataOcorrencia, EncodeDate(2016, 10, 20));
  EXPECT_EQ(u->Vencimento(), EncodeDate(2016, 10, 19));
  EXPECT_EQ(u->ValorDocumento(), Currency::FromDouble(100));
  // A credit date missing from the file stays 0, while the occurrence date and the due date of the
  // same record are read.
  EXPECT_EQ(u->DataCredito, 0);
}

}  // namespace
}  // namespace vero::boleto::teste
