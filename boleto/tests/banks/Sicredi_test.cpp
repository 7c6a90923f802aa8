// Sicredi (748): numbering and barcode against the published vectors and
// the rule itself, titles due after the factor restart, the remittance
// file name, the small codes both CNAB writers use, and the occurrence and
// reason tables both ways for both layouts.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSicredi.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TS = TVozuBancoSicredi;
namespace fs = std::filesystem;

// Days since 2000-07-03, modulo 9000, plus 1000.
std::string Fator(vero::rtl::TDateTime vencimento) {
  // The cast drops the fraction of the day, so a due date that carries a time still counts as a
  // whole day. The helper holds for dates from 2000-07-03 on: an earlier one gives a negative
  // remainder and a result below 1000, which no longer fills four digits.
  const auto dias = static_cast<long>(vencimento - EncodeDate(2000, 7, 3));
  // 2025-02-21 is day 8999 and gives 9999; the next day is 9000, whose remainder is 0, and gives
  // 1000. For dates from the base on, the result stays between 1000 and 9999.
  return std::to_string(dias % 9000 + 1000);
}

// Fixture with one assignor whose agency 0100, posto 05 and code 12345 come back as literals in
// the expected numbers of the tests below. Changing a value here means changing those literals
// too. googletest builds a new fixture for each test, so what one test sets does not reach the
// next.
class Sicredi : public ::testing::Test {
 protected:
  Sicredi() {
    // The bank is chosen before anything else because this choice puts the Sicredi class behind
    // BancoClass(), on which the cast in Banco() and the checks in the title's setters depend.
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSicred);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cooperado de Teste";
    c->SetAgencia("0100");
    // The posto travels in the agency digit, which is why this field holds two characters here.
    c->AgenciaDigito = "05";
    c->CodigoCedente = "12345";
    c->SetConta("12345");
    c->ContaDigito = "6";
    c->Modalidade = "1";
  }
  // The cast is unchecked and relies on the constructor's choice of bank. BancoDoSwitch proves the
  // type with a dynamic_cast.
  TS& Banco() { return *static_cast<TS*>(boleto.Banco()->BancoClass()); }
  // Adds a title to the list and returns it for further changes; the tests do not delete it. The
  // document year supplies the 24 of the nosso número, the due date 2025-03-10 gives factor 1016,
  // and the amount gives 0000012345 in the barcode.
  TVozuTitulo* Titulo(const std::string& nossoNumero, int anoDocumento = 2024) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("1");
    t->SetNossoNumero(nossoNumero);
    t->DataDocumento = EncodeDate(anoDocumento, 6, 10);
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(123.45));
    return t;
  }
  // Built before the constructor's body runs, so the body can already configure it although it is
  // declared last.
  TVidoZizave boleto;
};

// Pins the constants that the other tests build on. The check digit of the bank is held as the
// number 10, not as a letter.
TEST_F(Sicredi, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 748);
  EXPECT_EQ(boleto.Banco()->Digito(), 10);
  EXPECT_EQ(boleto.Banco()->Nome(), "Sicredi");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 5);
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Pagável preferencialmente nas cooperativas de crédito do Sicredi");
  EXPECT_NE(dynamic_cast<TS*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobSicred).Classe, "TVozuBancoSicredi");
  EXPECT_EQ(Banco().TamanhoCarteira, 1);
  EXPECT_EQ(Banco().TamanhoConta, 5);
  EXPECT_EQ(Banco().LayoutVersaoArquivo, 81);
  EXPECT_EQ(Banco().LayoutVersaoLote, 40);
  // The title's setters judge codes with the bank's lists.
  TVozuTitulo* t = Titulo("1");
  // The generation byte 1 is refused while 3 passes, and for the interest code B passes while C
  // does not, so both setters reject a bad code on assignment, before any file is written.
  EXPECT_THROW(t->SetCodigoGeracao("1"), EVidoZizave);
  EXPECT_NO_THROW(t->SetCodigoGeracao("3"));
  EXPECT_NO_THROW(t->SetCodigoMora("B"));
  EXPECT_THROW(t->SetCodigoMora("C"), EVidoZizave);
}

TEST_F(Sicredi, VetoresPublicados) {
  // Counts the vectors so that an empty or shortened list fails at the end instead of passing with
  // nothing compared.
  int vistos = 0;
  for (const auto& v : VetoresDoBanco("748")) {
    ++vistos;
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    const std::string id = v["id"];
    const std::string formatado = e["nossoNumeroFormatado"];
    TVozuCedente* c = boleto.Cedente();
    c->SetAgencia(conta["Agencia"].get<std::string>());
    // The posto is named OperacaoConta in the vectors and goes into the agency digit.
    // CarteiraPadrao serves twice, as the assignor's Modalidade and as the title's carteira.
    c->AgenciaDigito = conta["OperacaoConta"].get<std::string>();
    c->CodigoCedente = v["beneficiario_args"]["codigo"].get<std::string>();
    c->SetConta(conta["Conta"].get<std::string>());
    c->ContaDigito = conta["DigitoConta"].get<std::string>();
    c->Modalidade = conta["CarteiraPadrao"].get<std::string>();
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    // Year and generation byte are not among the inputs: the printed number gives them.
    t->DataDocumento = EncodeDate(2000 + std::stoi(formatado.substr(0, 2)), 1, 15);
    // The printed form is year, slash, byte, sequence, dash, digit. In 24/200123 followed by its
    // digit, characters 0 and 1 are the year and character 3, just after the slash, is the byte.
    // The month and day of the document date do not show in that number.
    t->SetCodigoGeracao(formatado.substr(3, 1));
    const std::string dia = e["anoMesDia"];
    // The date text holds the year at 0, the month at 5 and the day at 8, with one separator
    // between them that the offsets step over.
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));

    // The four checks follow the way the values build on one another: printed number, free field,
    // barcode, typed line. The first one that fails points to the step where the difference
    // begins.
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), formatado) << id;
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"].get<std::string>()) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"].get<std::string>()) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"].get<std::string>()) << id;
  }
  // Update this count together with the vectors.
  EXPECT_EQ(vistos, 9);
}

// Each case's digits are recomputed here from the rule.
TEST_F(Sicredi, NossoNumeroECampoLivrePelaRegra) {
  // The first fields are what the title and the assignor receive; ano, byte, posto and primeiro
  // are the pieces expected in the result, written by hand so that they do not come from the code
  // under test.
  struct Caso {
    const char* nome;
    TVozuResponEmissao emissao;
    const char* geracao;
    const char* nossoNumero;
    const char* agenciaDigito;
    const char* modalidade;
    std::string ano, byte, posto;
    char primeiro;
  };
  for (const Caso& k : {
           // Here the year comes from the document date and the byte from the code. When the bank
           // emits and the code has three characters, the code gives both: 253 becomes year 25 and
           // byte 3 although the document is from 2024. A posto with a letter counts as 00, and an
           // empty Modalidade still leads to 1 as first digit.
           Caso{"ano do documento", TVozuResponEmissao::tbCliEmite, "2", "123", "05", "1", "24", "2", "05", '1'},
           Caso{"banco emite, geração de três", TVozuResponEmissao::tbBancoEmite, "253", "77", "05", "3", "25", "3",
                "05", '3'},
           Caso{"posto com letra", TVozuResponEmissao::tbCliEmite, "4", "99999", "A1", "1", "24", "4", "00", '1'},
           Caso{"modalidade vazia", TVozuResponEmissao::tbCliEmite, "2", "4", "05", "", "24", "2", "05", '1'},
       }) {
    TVozuCedente* c = boleto.Cedente();
    c->ResponEmissao = k.emissao;
    c->AgenciaDigito = k.agenciaDigito;
    c->Modalidade = k.modalidade;
    TVozuTitulo* t = Titulo(k.nossoNumero);
    t->SetCodigoGeracao(k.geracao);
    // Pads the sequence to five digits, 123 becoming 00123. A case may have at most five
    // characters, since the unsigned subtraction would wrap round for a longer one.
    const std::string sequencia = std::string(5 - std::string(k.nossoNumero).size(), '0') + k.nossoNumero;
    // The digit covers nineteen digits in this order: agency 4, posto 2, assignor code 5, year 2,
    // byte 1, sequence 5. The first case gives 0100 05 12345 24 2 00123.
    const int digito = Modulo11("0100" + k.posto + "12345" + k.ano + k.byte + sequencia);
    EXPECT_EQ(Banco().DigitoNossoNumero(t), std::to_string(digito)) << k.nome;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), k.ano + "/" + k.byte + sequencia + "-" + std::to_string(digito))
        << k.nome;
    // Twenty-four digits: the first digit, a fixed 1, the nine of the nosso número with its check
    // digit, agency 4, posto 2, assignor code 5 and the closing 10. The modulo 11 digit over them
    // makes the twenty-fifth.
    const std::string campo = std::string(1, k.primeiro) + "1" + k.ano + k.byte + sequencia + std::to_string(digito) +
                              "0100" + k.posto + "12345" + "10";
    EXPECT_EQ(Banco().ComporCampoLivre(t), campo + std::to_string(Modulo11(campo))) << k.nome;
    // The printed beneficiary field takes the digits of the posto as they are.
    EXPECT_EQ(Banco().FormataCodigoCedente(t),
              k.agenciaDigito == std::string("A1") ? "0100.01.12345" : "0100.05.12345")
        << k.nome;
  }
}

// Subtracting these remainders from 11 would give 11 and 10, which do not fit in one position, so
// both have to end as 0. The sum is worked out here by hand, apart from the Modulo11 helper.
TEST_F(Sicredi, RestosZeroEUmDaoDigitoZero) {
  // Search sequences whose remainder is 0 and 1 with the rule, then ask the layout.
  bool resto0 = false, resto1 = false;
  // The search ends as soon as both remainders have turned up. With this base, sequence 00001
  // gives the sum 154, remainder 0, and 00007 gives 166, remainder 1.
  for (int n = 1; n < 2000 && !(resto0 && resto1); ++n) {
    const std::string seq = std::string(5 - std::to_string(n).size(), '0') + std::to_string(n);
    // The adjacent literals join into one string and must match the fixture's agency, posto and
    // code, the year of Titulo() and the byte 2 that a title has when no generation code is set.
    const std::string base = "0100" "05" "12345" "24" "2" + seq;
    int soma = 0, peso = 2;
    // Runs from the last digit to the first, with weights 2 to 9 that start again at 2. In 00007
    // the final 7 weighs 2 and adds 14 to the 152 that the fixed digits contribute.
    for (auto it = base.rbegin(); it != base.rend(); ++it) {
      soma += (*it - '0') * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Skips the remainders above 1 and a second hit of one already tested, so that
    // DigitoNossoNumero is asked once for 0 and once for 1.
    if (r > 1 || (r == 0 && resto0) || (r == 1 && resto1)) continue;
    (r == 0 ? resto0 : resto1) = true;
    EXPECT_EQ(Banco().DigitoNossoNumero(Titulo(std::to_string(n))), "0") << seq << " resto " << r;
  }
  // Without this check a search that found neither remainder would pass without having compared a
  // digit.
  EXPECT_TRUE(resto0 && resto1);
}

TEST_F(Sicredi, CodigoDeBarrasDepoisDoReinicioDoFator) {
  // The last day before the restart, the restart itself and a later date: factors 9999, 1000 and
  // 1016.
  for (const auto& vencimento : {EncodeDate(2025, 2, 21), EncodeDate(2025, 2, 22), EncodeDate(2025, 3, 10)}) {
    TVozuTitulo* t = Titulo("321");
    t->SetVencimento(vencimento);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    // An assertion that stops the test, because the substr calls below throw on a string that is
    // too short.
    ASSERT_EQ(barras.size(), 44u);
    // Bank 748 and currency digit 9 come first. Then follow the general digit at index 4, the
    // factor at 5 to 8, the amount in cents at 9 to 18 and the free field from 19 to the end.
    EXPECT_EQ(barras.substr(0, 4), "7489");
    EXPECT_EQ(barras.substr(5, 4), Fator(vencimento));
    EXPECT_EQ(barras.substr(9, 10), "0000012345");
    EXPECT_EQ(barras.substr(19), Banco().ComporCampoLivre(t));
    // The general digit sits inside the string it guards, so it is compared with the one worked
    // out from the finished barcode.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  }
  // Ties the helper to a fixed value, so that the loop above does not merely compare two
  // calculations that share the same mistake.
  EXPECT_EQ(Fator(EncodeDate(2025, 2, 22)), "1000");
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(Titulo("321")).substr(5, 4), "1016");
}

// When the bank emits, an empty number and a zero both mean that none has been given yet. The
// printed number is then empty and the barcode is refused, while a real number such as 5 still
// composes under the same setting.
TEST_F(Sicredi, BancoEmiteSemNossoNumeroNaoCompoeCodigoDeBarras) {
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  for (const char* nn : {"", "0"}) {
    TVozuTitulo* t = Titulo(nn);
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "") << nn;
    EXPECT_THROW(boleto.Banco()->ComporCodigoBarras(t), EVidoZizave) << nn;
  }
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(Titulo("5")).size(), 44u);
}

TEST_F(Sicredi, NomeDoArquivoDeRemessa) {
  // The process id keeps runs that go on at the same time out of each other's folder. Leftovers
  // are removed first, since an existing file would change the name that is returned.
  const fs::path pasta = fs::path(::testing::TempDir()) / ("sicredi-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  boleto.DirArqRemessa = pasta.string();
  // Four digits, so the name has to show the code padded to five, as 01234.
  boleto.Cedente()->CodigoCedente = "1234";
  const std::time_t agora = std::time(nullptr);
  std::tm hoje{};
  localtime_r(&agora, &hoje);
  const int mes = hoje.tm_mon + 1;
  // The month takes one character: 1 to 9 as they are, then O, N and D for October to December. On
  // 5 October the base name is 01234O05.
  const std::string letra = mes <= 9 ? std::to_string(mes) : std::string(1, "OND"[mes - 10]);
  char dia[3];
  std::snprintf(dia, sizeof dia, "%02d", hoje.tm_mday);
  const std::string base = (pasta / ("01234" + letra + dia)).string();
  EXPECT_EQ(boleto.Banco()->NomeArquivoRemessa(), base + ".crm");
  std::vector<std::string> esperados{base + ".crm"};
  // The names tried after .crm run from .rm1 to .rm9 and then .m10; dropping the r keeps the
  // extension at three characters.
  for (int i = 1; i <= 10; ++i) esperados.push_back(base + (i <= 9 ? ".rm" : ".m") + std::to_string(i));
  for (size_t i = 0; i + 1 < esperados.size(); ++i) {
    // The temporary stream closes at the end of this statement, so the file exists before the next
    // call looks for a free name. The loop stops one short of the end because each pass expects
    // the following name.
    std::ofstream(esperados[i]) << "x";
    EXPECT_EQ(boleto.Banco()->NomeArquivoRemessa(), esperados[i + 1]);
  }
  // A name that is set replaces the generated one, and the folder still goes in front.
  boleto.NomeArqRemessa = "meu.rem";
  EXPECT_EQ(boleto.Banco()->NomeArquivoRemessa(), (pasta / "meu.rem").string());
  fs::remove_all(pasta);
}

TEST_F(Sicredi, CodigosDosEscritores) {
  TVozuTitulo* t = Titulo("1");
  t->ValorDesconto = Currency::FromDouble(5);
  t->DataDesconto = EncodeDate(2025, 3, 1);
  // The date is written for the two kinds that run up to a date. Kind 3 and no discount give
  // zeros, although the title holds both a date and an amount.
  for (auto [tipo, data] : {std::pair{TVozuTipoDesconto::tdValorFixoAteData, "01032025"},
                            {TVozuTipoDesconto::tdPercentualAteData, "01032025"},
                            {static_cast<TVozuTipoDesconto>(3), "00000000"},
                            {TVozuTipoDesconto::tdSemTipoDesconto, "00000000"}}) {
    t->TipoDesconto = tipo;
    EXPECT_EQ(Banco().DataDesconto(t, "ddmmyyyy"), data) << static_cast<int>(tipo);
  }
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  // With no discount amount the date is zeros even for a dated kind, and the number of zeros
  // follows the mask: six for ddmmyy, eight for ddmmyyyy.
  t->ValorDesconto = Currency{};
  EXPECT_EQ(Banco().DataDesconto(t, "ddmmyy"), "000000");

  // Discount kinds: letters in CNAB 400, the base digit in CNAB 240.
  for (int k = 0; k <= 7; ++k) {
    const auto tipo = static_cast<TVozuTipoDesconto>(k);
    // The layout is read at the moment of the call, so it has to be set before each question. Kind
    // 2 answers B in CNAB 400 and 2 in CNAB 240.
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().CodigoTipoDesconto(tipo), (k == 2 || k == 5 || k == 6) ? "B" : "A") << k;
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(Banco().CodigoTipoDesconto(tipo), std::to_string(k)) << k;
  }

  // A fixed fine is a share of the document amount.
  t->PercentualMulta = 2;
  EXPECT_DOUBLE_EQ(TS::PercentualMultaRemessa(t), 2);
  t->MultaValorFixo = true;
  // PercentualMulta now holds an amount: 2.00 on 123.45 is about 1.62 percent.
  EXPECT_NEAR(TS::PercentualMultaRemessa(t), 2 / 123.45 * 100, 1e-9);
  // A zero amount must give 0, since the share would otherwise divide by it.
  t->SetValorDocumento(Currency{});
  EXPECT_DOUBLE_EQ(TS::PercentualMultaRemessa(t), 0);

  struct Mora {
    const char* codigo;
    TVozuCodigoJuros juros;
    const char* letra;
  };
  // The letter follows the code and not the kind of interest: the two rows with code 3 differ in
  // CodigoMoraJuros and both give B.
  for (const Mora& m : {Mora{"1", TVozuCodigoJuros::cjTaxaMensal, "A"}, Mora{"2", TVozuCodigoJuros::cjValorDia, "B"},
                        Mora{"B", TVozuCodigoJuros::cjIsento, "B"}, Mora{"3", TVozuCodigoJuros::cjTaxaDiaria, "B"},
                        Mora{"0", TVozuCodigoJuros::cjValorDia, "A"}, Mora{"3", TVozuCodigoJuros::cjTaxaMensal, "B"}}) {
    TVozuTitulo* u = Titulo("2");
    u->SetCodigoMora(m.codigo);
    u->CodigoMoraJuros = m.juros;
    EXPECT_EQ(TS::DefineCodigoMora(u), m.letra) << m.codigo;
  }
  TVozuTitulo* u = Titulo("3");
  u->ValorMoraJuros = 3;
  // Monthly interest is spread over 30 days, so 3 becomes 0.1; the daily kinds keep the 3, and
  // exempt gives 0 whatever value is stored.
  for (auto [juros, valor] : {std::pair{TVozuCodigoJuros::cjTaxaMensal, 0.1}, {TVozuCodigoJuros::cjValorMensal, 0.1},
                              {TVozuCodigoJuros::cjIsento, 0.0}, {TVozuCodigoJuros::cjValorDia, 3.0},
                              {TVozuCodigoJuros::cjTaxaDiaria, 3.0}}) {
    u->CodigoMoraJuros = juros;
    EXPECT_DOUBLE_EQ(TS::ValorJurosDia(u), valor) << static_cast<int>(juros);
  }
  // The posto rule, and the nosso número of a return line at 48.
  boleto.Cedente()->AgenciaDigito = "7B";
  EXPECT_EQ(Banco().PostoCedente(), "00");
  boleto.Cedente()->AgenciaDigito = "07";
  EXPECT_EQ(Banco().PostoCedente(), "07");
  std::string linha(400, ' ');
  // Index 47 is position 48 of the record, which counts from 1.
  linha.replace(47, 9, "251001234");
  Banco().TamanhoMaximoNossoNum = 9;
  // Without LerNossoNumeroCompleto the last of the nine characters, the check digit, is left out.
  EXPECT_EQ(Banco().LerNossoNumeroRetorno(linha), "25100123");
  boleto.LerNossoNumeroCompleto = true;
  EXPECT_EQ(Banco().LerNossoNumeroRetorno(linha), "251001234");
}

TEST_F(Sicredi, OcorrenciasNosDoisSentidos) {
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    // Not necessarily the code that was read, since several codes can lead to one kind.
    const char* codigoDoTipo;  // what the kind writes back
    const char* texto;
  };
  // Each row goes from code to kind and from the kind back to code and text under one layout. A
  // kind with no code of its own in that layout writes 02: code 8 in CNAB 400 reads as
  // toRetornoOutrasOcorrencias and comes back as 02.
  for (const Caso& c : {
           Caso{L::c240, 2, T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 3, T::toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
           Caso{L::c240, 7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07",
                "07-Confirmação do Recebimento da Instrução de desconto"},
           Caso{L::c400, 7, T::toRetornoIntensaoPagamento, "07", "07-Intenção de pagamento"},
           Caso{L::c400, 8, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 9, T::toRetornoBaixadoViaArquivo, "09", "09-Baixa"},
           Caso{L::c400, 10, T::toRetornoBaixadoInstAgencia, "10",
                "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
           // Read in both layouts, written back only in CNAB 400.
           Caso{L::c240, 10, T::toRetornoBaixadoInstAgencia, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 24, T::toRetornoRetiradoDeCartorio, "24", "24-Retirada de Cartório e Manutenção em Carteira"},
           Caso{L::c400, 24, T::toRetornoEntradaRejeitaCEPIrregular, "24", "24-Entrada Rejeitada Por Cep Irregular"},
           Caso{L::c400, 34, T::toRetornoRetiradoDeCartorio, "34", "34-Retirado de Cartório e Manutenção em Carteira"},
           Caso{L::c240, 27, T::toRetornoAlteracaoUsoCedente, "27",
                "27-Confirmação do Pedido de Alteração de Outros Dados"},
           Caso{L::c400, 27, T::toRetornoBaixaRejeitada, "27", "27-Baixa Rejeitada"},
           Caso{L::c240, 36, T::toRetornoBaixaRejeitada, "36", "36-Baixa Rejeitada"},
           Caso{L::c240, 28, T::toRetornoDebitoTarifas, "28", "28-Débito de Tarifas Custas"},
           Caso{L::c400, 85, T::toRetornoOcorrenciaInfOutrosMotivos, "85",
                "85-Ocorrência Informacional por Outros Motivos"},
           // 91 writes and reads back; its text is the one of 07.
           Caso{L::c240, 91, T::toRetornoIntensaoPagamento, "91", "07-Intenção de pagamento"},
           Caso{L::c400, 91, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 0, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
       }) {
    boleto.LayoutRemessa = c.layout;
    const std::string onde = (c.layout == L::c240 ? "240 " : "400 ") + std::to_string(c.codigo);
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << onde;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.codigoDoTipo) << onde;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), c.texto) << onde;
  }
  // Both write-off kinds write 09, which reads as the one by file.
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoBaixado), "09");
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoIntensaoPagamento), "07-Intenção de pagamento");

  // Remittance codes.
  for (auto [codigo, tipo] : {std::pair{2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento},
                              {5, T::toRemessaCancelarAbatimento}, {6, T::toRemessaAlterarVencimento},
                              {9, T::toRemessaProtestar}, {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
                              {19, T::toRemessaCancelarInstrucaoProtesto}, {31, T::toRemessaOutrasOcorrencias},
                              {1, T::toRemessaRegistrar}, {45, T::toRemessaRegistrar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
  // The code expected for one kind in each layout. Kinds without a CNAB 400 code of their own,
  // such as the discount, fall back to 01. Cancelling a protest with write-off is written 10 in
  // CNAB 240, while the reading above takes 18 for it.
  struct Remessa {
    T tipo;
    const char *c240, *c400;
  };
  for (const Remessa& r : {Remessa{T::toRemessaBaixar, "02", "02"}, Remessa{T::toRemessaConcederDesconto, "07", "01"},
                           Remessa{T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
                           Remessa{T::toRemessaCancelarInstrucaoProtesto, "11", "19"},
                           Remessa{T::toRemessaDispensarJuros, "13", "01"},
                           Remessa{T::toRemessaOutrasOcorrencias, "31", "31"},
                           Remessa{T::toRemessaExcluirNegativacaoSerasaBaixar, "76", "76"},
                           Remessa{T::toRemessaAlterarJurosMora, "12", "01"},
                           Remessa{T::toRemessaRegistrar, "01", "01"}}) {
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(r.tipo), r.c240);
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(r.tipo), r.c400);
  }

  // Alteration kinds.
  const char* letras = "ABCDEFG";
  // Kinds 0 to 6 are the letters A to G; 7 is the first value outside and gives one blank as code
  // and an empty text, not an exception.
  for (uint8_t k = 0; k < 7; ++k) EXPECT_EQ(Banco().CodigoTipoAlteracao(k), std::string(1, letras[k]));
  // The space at the end belongs to the text.
  EXPECT_EQ(Banco().DescricaoTipoAlteracao(2), "Desconto por dia de antecipação ");
  EXPECT_EQ(Banco().DescricaoTipoAlteracao(6), "Cancelamento de negativação automática");
  EXPECT_EQ(Banco().CodigoTipoAlteracao(7), " ");
  EXPECT_EQ(Banco().DescricaoTipoAlteracao(7), "");
}

// The text depends on three things together: layout, kind of occurrence and reason code. Code 7 on
// a refused entry means other reasons in CNAB 400 but an invalid agency or account in CNAB 240.
TEST_F(Sicredi, MotivosPorLayoutETipo) {
  struct Caso {
    L layout;
    T tipo;
    const char* codigo;
    const char* texto;
  };
  // A single digit is padded before it is shown, 5 becoming 05, while a letter code such as D
  // stays as it is. Unlisted codes keep their number in front of a general text, whose wording and
  // dash vary with the layout and kind, so the strings must match exactly.
  for (const Caso& c : {
           Caso{L::c400, T::toRetornoRegistroRecusado, "7", "07 - Outros Motivos"},
           Caso{L::c400, T::toRetornoRegistroRecusado, "A4",
                "A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e Emitente "
                "iguais)"},
           Caso{L::c400, T::toRetornoRegistroRecusado, "63", "63-Entrada para título já cadastrado"},
           Caso{L::c240, T::toRetornoRegistroRecusado, "7", "07 - Agência/Conta/DV inválido"},
           Caso{L::c240, T::toRetornoRegistroConfirmado, "P1", "P1 -  Confirmado COM QrCode"},
           Caso{L::c240, T::toRetornoInstrucaoRejeitada, "99", "99 - Rejeição da alteração do número do título dado pelo cedente"},
           Caso{L::c240, T::toRetornoAlteracaoDadosRejeitados, "65", "65 - Outros motivos"},
           Caso{L::c400, T::toRetornoLiquidado, "00", "00-Ocorrência aceita, liquidação normal"},
           Caso{L::c400, T::toRetornoLiquidado, "XB", "XB-Pago com cheque - bloqueado 144 horas"},
           Caso{L::c400, T::toRetornoLiquidado, "ZZ", "ZZ - Outros Motivos"},
           Caso{L::c240, T::toRetornoBaixado, "01", "01 - Por saldo"},
           Caso{L::c240, T::toRetornoBaixado, "12", "12 - Decurso prazo - cliente"},
           Caso{L::c240, T::toRetornoBaixadoViaArquivo, "61", "61 - Liquidação PIX "},
           // Write-off reasons are not settlement reasons.
           Caso{L::c240, T::toRetornoLiquidado, "12", "12 - Outros motivos"},
           Caso{L::c240, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "4", "04 - Compensação eletrônica"},
           Caso{L::c240, T::toRetornoLiquidado, "00", "00 - Outros motivos"},
           Caso{L::c240, T::toRetornoDebitoTarifas, "S5", "S5 - Tarifa de Exclusão Negativação"},
           Caso{L::c240, T::toRetornoDebitoTarifas, "20", "20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
           Caso{L::c240, T::toRetornoProtestado, "5", "05 - Outros motivos"},
           Caso{L::c400, T::toRetornoProtestado, "5", "05 - Motivos não identificados"},
           Caso{L::c400, T::toRetornoEntradaNegativacaoRejeitada, "S1",
                "S1 – Rejeitado pela empresa de negativação parceira."},
           Caso{L::c400, T::toRetornoExclusaoNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
           Caso{L::c400, T::toRetornoRecebimentoInstrucaoProtestar, "D", "D-Desprezado"},
           Caso{L::c400, T::toRetornoBaixaRejeitada, "15", "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
           Caso{L::c400, T::toRetornoDebitoTarifas, "F5", "F5-Tarifa de entrada na rede SICREDI"},
           Caso{L::c400, T::toRetornoIntensaoPagamento, "H5",
                "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
       }) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().DescricaoMotivoRejeicaoTexto(c.tipo, c.codigo), c.texto)
        << (c.layout == L::c240 ? "240 " : "400 ") << static_cast<int>(c.tipo) << " " << c.codigo;
  }
}

}  // namespace
}  // namespace vero::boleto::teste
