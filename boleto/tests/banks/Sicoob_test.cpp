// Sicoob (756): nosso número and barcode against the published vectors and
// the weighted rule, the file-version modes, the CNAB 240 and 400 writers'
// own codes and fields, both readers on a published return and on lines
// made here, and the occurrence and reason tables.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSicoob.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TS = TVozuBancoSicoob;

// Checks Sicoob billing through one configured TVidoZizave: number formatting, barcodes,
// remittance text, return reading and code tables. The constructor selects the bank and fills an
// assignor whose values (branch 4321-3, code 123456, account 6498-0) are repeated by many expected
// strings and by the hand-made return headers, so a change here breaks them together. Titulo adds
// to the shared list, Remessa writes that list in a given layout and splits it into records, and
// Retorno feeds lines back through LerRetorno. Tests change the layout version or clear the list
// on the shared object, so the order of steps inside a test matters.
class Sicoob : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each TEST_F, so what one test changes on boleto
  // does not reach the next. Inside a test the changes stay until they are undone.
  Sicoob() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoob);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cooperado de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("4321");
    c->AgenciaDigito = "3";
    c->CodigoCedente = "123456";
    c->SetConta("6498");
    c->ContaDigito = "0";
    c->Modalidade = "01";
  }
  // The cast is unchecked. It holds while the bank type set on boleto is one that yields
  // TVozuBancoSicoob, which BancoDoSwitch confirms with dynamic_cast.
  TS& Banco() { return *static_cast<TS*>(boleto.Banco()->BancoClass()); }
  // The document number follows the nosso número, DOC1 for "1". The call throws if the number is
  // too long for the layout version in force, so a test that needs another version must set it
  // first.
  TVozuTitulo* Titulo(const std::string& carteira = "1", const std::string& nosso = "1") {
    TVozuTitulo* t = TituloTeste(boleto, carteira, nosso);
    t->NumeroDocumento = "DOC" + nosso;
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->Sacado()->NomeSacado = "Pagador";
    t->Sacado()->CNPJCPF = "12345678909";
    return t;
  }
  // The 7 is the remittance number that the header checks look for. The title list is not emptied
  // here, so calling again writes the same titles once more, possibly in the other layout; a test
  // that wants a title alone clears the list itself.
  std::vector<std::string> Remessa(L layout) {
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRemessa = "sicoob.rem";
    std::ostringstream saida;
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  // Lines may be shorter than the record width; they go in as given, each closed with CRLF.
  // Reading replaces the title list, so after a second call in the same test the new titles again
  // start at index 0.
  void Retorno(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    std::istringstream entrada(texto);
    boleto.LerRetorno(entrada);
  }
  TVidoZizave boleto;
};

TEST_F(Sicoob, BancoDoSwitch) {
  for (TVozuTipoCobranca tipo : {TVozuTipoCobranca::cobBancoob, TVozuTipoCobranca::cobBancoSicoob}) {
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(tipo);
    EXPECT_NE(dynamic_cast<TS*>(b.Banco()->BancoClass()), nullptr);
    EXPECT_EQ(b.Banco()->Numero(), 756);
    EXPECT_EQ(b.Banco()->Digito(), 0);
    EXPECT_EQ(b.Banco()->Nome(), "SICOOB");
    EXPECT_EQ(b.Banco()->TamanhoConta(), 12);
    EXPECT_EQ(b.Banco()->LayoutVersaoArquivo(), 81);
  }
  EXPECT_EQ(Banco().LayoutVersaoLote, 40);
  EXPECT_EQ(Banco().TamanhoCarteira, 1);
  TVozuTitulo* t = Titulo();
  // The setter itself screens the code: 0 and 3 pass, and 4 raises EVidoZizave before a file is
  // ever asked for.
  EXPECT_NO_THROW(t->SetCodigoMora("0"));
  EXPECT_NO_THROW(t->SetCodigoMora("3"));
  EXPECT_THROW(t->SetCodigoMora("4"), EVidoZizave);
}

// Runs the bank's published vectors through one boleto. The assignor is overwritten for each
// vector, and the number, barcode and typed line are computed before the next vector changes it,
// so the checks must stay inside the loop. The assignor's code is the vector's code with its check
// digit appended.
TEST_F(Sicoob, VetoresPublicados) {
  int vistos = 0;
  for (const auto& v : VetoresDoBanco("756")) {
    ++vistos;
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    const std::string id = v["id"];
    TVozuCedente* c = boleto.Cedente();
    c->SetAgencia(conta["Agencia"].get<std::string>());
    c->CodigoCedente =
        v["beneficiario_args"]["codigo"].get<std::string>() + v["beneficiario_args"]["codigoDV"].get<std::string>();
    c->SetConta(conta["Conta"].get<std::string>());
    c->ContaDigito = conta["DigitoConta"].get<std::string>();
    c->Modalidade = conta["VariacaoCarteiraPadrao"].get<std::string>();
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    // The vector's date is text in year-month-day order, cut at offsets 0, 5 and 8, which skips
    // the separators at 4 and 7.
    const std::string dia = e["anoMesDia"];
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));

    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), e["nossoNumeroFormatado"].get<std::string>()) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"].get<std::string>()) << id;
    // Offset 19 is where the free field starts: 3 digits of bank, 1 of currency, 1 check digit, 4
    // of due-date factor and 10 of value come first, which leaves 25 of the 44 digits.
    EXPECT_EQ(barras.substr(19), v["campo_livre"].get<std::string>()) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"].get<std::string>()) << id;
  }
  // A filter that matched nothing would let the loop pass without checking a thing; the count
  // makes that fail.
  EXPECT_EQ(vistos, 9);
}

// Digits written from the weights 3, 1, 9, 7 over branch, code and sequence.
TEST_F(Sicoob, DigitoENossoNumeroPorModo) {
  struct Caso {
    const char* nome;
    int versao;
    const char *agencia, *codigo, *carteira, *nosso;
    const char *digito, *impresso;
  };
  // The first case in full: over 4321, 0000123456 and 0000001 the weights give 40 + 81 + 3 = 124,
  // remainder 3 by 11, digit 11 - 3 = 8. The second sums to 11, remainder 0, digit 0. The
  // six-digit case sums 40 + 81 + 105 = 226, remainder 6, digit 5. Carteira 9 sums 40 + 81 + 144 =
  // 265, remainder 1, and the resulting 10 is also written as 0.
  const Caso casos[] = {
      {"exemplo", 81, "4321", "123456", "1", "1", "8", "0000001-8"},
      {"resto zero", 81, "0001", "1", "1", "1", "0", "0000001-0"},
      // Over "0123456", the first six of the nosso número.
      {"seis digitos", -81, "4321", "123456", "1", "1234567", "5", "1234567-5"},
      // Over "1234567", the first seven of nine; printed whole.
      {"carteira 9", 81, "4321", "123456", "9", "123456789", "0", "123456789-0"},
      {"sem digito", 810, "4321", "123456", "1", "12345678", "", "12345678"},
  };
  for (const Caso& c : casos) {
    // The version has to be set before Titulo, because the length accepted for the nosso número
    // depends on it: the last case has eight digits, which version 81 refuses.
    Banco().LayoutVersaoArquivo = c.versao;
    boleto.Cedente()->SetAgencia(c.agencia);
    boleto.Cedente()->CodigoCedente = c.codigo;
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), c.digito) << c.nome;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), c.impresso) << c.nome;
  }
  Banco().LayoutVersaoArquivo = 81;
  // Eight digits need the version without digit.
  EXPECT_THROW(Titulo("1", "12345678"), EVidoZizave);
  // The code takes part in the digit as a number, so a letter in it comes out as the runtime's
  // conversion error and not as EVidoZizave.
  boleto.Cedente()->CodigoCedente = "12A";
  EXPECT_THROW(boleto.Banco()->DigitoNossoNumero(Titulo()), vero::rtl::EConvertError);
}

// The length depends on the carteira and on the version: 9 digits for carteira 9, 7 for the others
// tried, including the unknown "X", and 8 under version 810.
TEST_F(Sicoob, TamanhoDoNossoNumeroSegueACarteira) {
  const std::pair<const char*, int> casos[] = {{"1", 7}, {"5", 7}, {"9", 9}, {"6", 7}, {"X", 7}};
  for (const auto& [carteira, tamanho] : casos)
    EXPECT_EQ(Banco().CalculaTamanhoNossoNumero(carteira, "", ""), tamanho) << carteira;
  Banco().LayoutVersaoArquivo = 810;
  EXPECT_EQ(Banco().CalculaTamanhoNossoNumero("3", "", ""), 8);
  Banco().LayoutVersaoArquivo = 81;
  // Handling a title also moves the bank's maximum length, so that value reflects the last title
  // handled. Carteira 9 raises it to 9 and the next title, of carteira 1, must bring it back to 7.
  Titulo("9", "123456789")->GetNossoNumero();
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 9);
  Titulo("1", "1")->GetNossoNumero();
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 7);
}

// The first expected string splits as 756, 9, check digit 7, factor 1007, value 0000030000, then
// carteira 1, branch 4321, modality 01, code 0123456, number with digit 00000018 and installment
// 001. Installment 0 is written as 001. Carteira 9 has another free field: 9, branch 4321, nine
// digits of code, the nine-digit number and a two-digit installment.
TEST_F(Sicoob, CodigoDeBarrasPorCarteira) {
  struct Caso {
    const char* nome;
    int versao;
    const char *carteira, *nosso;
    int parcela;
    const char* barras;
  };
  // Due 2025-03-01 (factor 9100), 300.00, branch 4321, code 123456, modality 01.
  const Caso casos[] = {
      {"carteira 1, parcela 0", 81, "1", "1", 0, "75697100700000300001432101012345600000018001"},
      {"carteira 1, parcela 12", 81, "1", "1", 12, "75692100700000300001432101012345600000018012"},
      {"carteira 9", 81, "9", "123456789", 1, "75699100700000300009432100012345612345678901"},
      {"oito digitos sem digito", 810, "1", "12345678", 1, "75692100700000300001432101012345612345678001"},
  };
  for (const Caso& c : casos) {
    Banco().LayoutVersaoArquivo = c.versao;
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    t->SetParcela(c.parcela);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, c.barras) << c.nome;
    // The literals already fix the digit; computing it again catches a literal that was edited
    // without its check digit, which is the fifth character.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << c.nome;
  }
  Banco().LayoutVersaoArquivo = 81;
  // Carteira 9 takes the transmission code when there is one.
  boleto.Cedente()->CodigoTransmissao = "777";
  // Offset 24 is 19 for the fixed part plus the carteira and four branch digits. The nine digits
  // there are the code, and 777 is zero-filled to that width.
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(Titulo("9", "123456789")).substr(24, 9), "000000777");
  const std::string erro = MensagemDoErro([&] { boleto.Banco()->ComporCodigoBarras(Titulo("2", "1")); });
  EXPECT_EQ(erro, "Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\".");
  // The message alone cannot tell the classes apart. The EVidoZizave handler comes first because
  // handlers are tried in order and the general one would take it too; landing there is the
  // failure, while the general runtime exception is the expected outcome.
  try {
    boleto.Banco()->ComporCodigoBarras(Titulo("2", "1"));
  } catch (const EVidoZizave&) {
    ADD_FAILURE() << "a carteira recusada é da exceção geral";
  } catch (const vero::rtl::Exception&) {
  }
}

// The last character of the code is printed as its digit, so 1234567 becomes 123456-7. An empty
// code must still format, leaving just the separators.
TEST_F(Sicoob, CodigoDoBeneficiarioImpresso) {
  TVozuTitulo* t = Titulo();
  boleto.Cedente()->CodigoCedente = "1234567";
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "4321/123456-7");
  boleto.Cedente()->CodigoCedente = "";
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "4321/-");
}

// Each title gives four segments, P, Q, R and S, so two titles make 8 records plus two headers and
// two trailers. The first title's segments are r[2] to r[5] and the second's r[6] to r[9].
TEST_F(Sicoob, Remessa240CamposDoTitulo) {
  TVozuTitulo* t = Titulo();
  t->EspecieDoc = "dm";
  t->Sacado()->CNPJCPF = "11222333000181";
  t->Sacado()->Pessoa = TVozuPessoa::pFisica;
  t->SetCodigoMora("1");
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnNegativar;
  t->SetDiasDeNegativacao(30);
  t->Mensagem = {"linha\r um", "dois"};
  t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarDadosPagador;
  TVozuTitulo* t2 = Titulo("1", "2");
  t2->EspecieDoc = "BDP";
  // Negativation is asked for without a number of days, so positions 221-223 fall back to 300,
  // while the first title with its 30 days gets 830.
  t2->CodigoNegativacao = TVozuCodigoNegativacao::cnNegativar;
  boleto.Cedente()->Modalidade = "  ";
  boleto.Cedente()->Operacao = "12-34";
  const std::vector<std::string> r = Remessa(L::c240);
  ASSERT_EQ(r.size(), 12u);
  EXPECT_EQ(Pos(r[0], 164, 166), "081");
  EXPECT_EQ(Pos(r[0], 53, 57), "04321");
  EXPECT_EQ(Pos(r[0], 103, 132), "SICOOB" + Brancos(24));
  EXPECT_EQ(Pos(r[1], 14, 16), "040");
  // Each entry is start, length and text. The branch and account carry their digits (04321 with 3,
  // 000000006498 with 0), the number is 1 with its digit 8, and Operacao loses its dash and ends
  // up as 1234 zero-filled to ten digits.
  ConferePosicoes(r[2], 240,
                  {{14, 4, "P 23"}, {18, 6, "043213"}, {24, 13, "0000000064980"}, {38, 10, "0000000018"},
                   {48, 5, "01024"}, {58, 5, "10 22"}, {107, 3, "99N"}, {118, 24, "0" + Zeros(8) + Zeros(15)},
                   {221, 3, "830"}, {224, 4, "0   "}, {228, 12, "090000001234"}},
                  "segmento P");
  // Writing changes the title. Interest code 1 came with no interest value, so it is reset to 0,
  // and the payer's 14-digit number turns the person kind from pFisica into pJuridica.
  EXPECT_EQ(t->CodigoMora(), "0");
  EXPECT_EQ(t->Sacado()->Pessoa, TVozuPessoa::pJuridica);
  EXPECT_EQ(Pos(r[3], 14, 20), "Q 232" "01");
  EXPECT_EQ(Pos(r[4], 14, 18), "R 230");
  EXPECT_EQ(Pos(r[5], 14, 18), "S 233");
  // The carriage return inside the first message line is dropped and the two lines are joined with
  // nothing between them. A line break left in the text would split the record.
  EXPECT_EQ(Pos(r[5], 19, 58), "linha umdois" + Brancos(28));
  EXPECT_EQ(Pos(r[6], 107, 108), "32");
  EXPECT_EQ(Pos(r[6], 221, 223), "300");
  EXPECT_EQ(Pos(r[6], 9, 13), "00005");
  // Two titles: 10 records in the lot, 12 in the file, 600.00 in all.
  EXPECT_EQ(Pos(r[10], 18, 46), "000010" "000002" "00000000000060000");
  EXPECT_EQ(Pos(r[11], 18, 29), "000001" "000012");
  // The running total must be back at zero after the file is closed, or the next remittance from
  // the same object would start with this one's 600.00.
  EXPECT_EQ(Banco().ValorTotalTitulos, Currency{});
}

// Codes written literally from the bank's tables, each title alone.
TEST_F(Sicoob, CodigosDosEscritores) {
  struct Movimento {
    T tipo;
    const char *c240, *c400;
  };
  const Movimento movimentos[] = {
      {T::toRemessaRegistrar, "01", "01"},
      {T::toRemessaBaixar, "02", "02"},
      {T::toRemessaConcederDesconto, "07", "01"},
      {T::toRemessaAlterarNumeroControle, "01", "08"},
      {T::toRemessaCancelarInstrucaoProtesto, "11", "01"},
      {T::toRemessaDispensarJuros, "13", "11"},
      {T::toRemessaAlterarDadosPagador, "23", "12"},
      {T::toRemessaAlterarOutrosDados, "31", "31"},
      {T::toRemessaNegativacaoSemProtesto, "45", "01"},
      {T::toRemessaBaixaporPagtoDiretoCedente, "01", "34"},
  };
  // Clearing the list keeps the title under test at a fixed place: its four 240 segments at
  // r240[2] to r240[5] and its 400 detail at index 1. A type without a code of its own in one
  // layout is expected there as 01.
  for (const Movimento& m : movimentos) {
    boleto.ListadeBoletos()->Clear();
    Titulo()->OcorrenciaOriginal()->Tipo = m.tipo;
    const std::vector<std::string> r240 = Remessa(L::c240);
    for (size_t i = 2; i < 6; ++i) EXPECT_EQ(Pos(r240[i], 16, 17), m.c240) << static_cast<int>(m.tipo);
    EXPECT_EQ(Pos(Remessa(L::c400)[1], 109, 110), m.c400) << static_cast<int>(m.tipo);
  }
  const std::pair<TVozuResponEmissao, const char*> emissoes[] = {
      {TVozuResponEmissao::tbCliEmite, "2"},        {TVozuResponEmissao::tbBancoEmite, "1"},
      {TVozuResponEmissao::tbBancoReemite, "3"},    {TVozuResponEmissao::tbBancoNaoReemite, "4"},
      {TVozuResponEmissao::tbBancoPreEmite, "0"},
  };
  // The 240 layout has a separate digit for each emission kind, while the 400 layout just tells
  // emission by the customer (2) from the rest (1).
  for (const auto& [emissao, codigo] : emissoes) {
    boleto.ListadeBoletos()->Clear();
    Titulo();
    boleto.Cedente()->ResponEmissao = emissao;
    EXPECT_EQ(Pos(Remessa(L::c240)[2], 61, 61), codigo) << codigo;
    EXPECT_EQ(Pos(Remessa(L::c400)[1], 106, 106), emissao == TVozuResponEmissao::tbCliEmite ? "2" : "1") << codigo;
  }
}

// A negative version selects the six-digit rule for the check digit but is written without its
// sign, as 081. Three titles make 12 segments; the lot trailer counts 14 with the lot's own header
// and trailer, and the file trailer counts 16.
TEST_F(Sicoob, Remessa240ComTresTitulosEVersao) {
  for (int i = 1; i <= 3; ++i) Titulo("1", std::to_string(i));
  Banco().LayoutVersaoArquivo = -81;
  const std::vector<std::string> r = Remessa(L::c240);
  ASSERT_EQ(r.size(), 16u);
  EXPECT_EQ(Pos(r[0], 164, 166), "081");
  EXPECT_EQ(Pos(r[14], 18, 29), "000014" "000003");
  EXPECT_EQ(Pos(r[15], 24, 29), "000016");
}

TEST_F(Sicoob, Remessa400CamposDoTitulo) {
  boleto.Cedente()->Nome = "Dez Letras";
  TVozuTitulo* t = Titulo();
  t->EspecieDoc = "DMI";
  t->ValorMoraJuros = 1.5;
  t->PercentualMulta = 2;
  t->Mensagem = {"linha um ", " dois"};
  t->Sacado()->NomeSacado = "joão";
  t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixaporPagtoDiretoCedente;
  Titulo("1", "2")->EspecieDoc = "CS";
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 4u);
  // The text is in a single-byte encoding, where Ç is C7. The literal is split before the A
  // because A is a hexadecimal digit and would be taken into the escape.
  EXPECT_EQ(Pos(r[0], 1, 26), "01REMESSA01COBRAN\xC7" "A" + Brancos(7));
  EXPECT_EQ(Pos(r[0], 27, 40), "43213000123456");
  // The assignor's name sits right-aligned in its 30 positions: ten letters after twenty blanks.
  EXPECT_EQ(Pos(r[0], 47, 76), Brancos(20) + "DEZ LETRAS");
  EXPECT_EQ(Pos(r[0], 77, 94), "756BANCOOBCED" + Brancos(5));
  EXPECT_EQ(Pos(r[0], 101, 107), "0000007");
  // The nosso número with its digit fills twelve places and the installment two, 000000000018 and
  // 01. Rates have two whole digits and four decimals, so 1.5 is 015000 and 2 is 020000. Message
  // lines are trimmed before being joined.
  ConferePosicoes(r[1], 400,
                  {{1, 17, "102" "12345678000195"}, {18, 14, "43213000064980"}, {63, 14, "00000000001801"},
                   {106, 5, "20134"}, {140, 10, "7564321" "3DM"}, {150, 1, "0"}, {161, 13, "015000" "020000" "2"},
                   {193, 1, "9"}, {235, 4, "JO\xE3O"}, {352, 40, "LINHA UMDOIS" + Brancos(28)}},
                  "detalhe");
  EXPECT_EQ(Pos(r[2], 109, 110), "01");
  // The document kind can go out as letters or as a code: DMI gave DM in the first detail, and CS
  // gives 04 here.
  EXPECT_EQ(Pos(r[2], 148, 149), "04");
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(Pos(r[i], 395, 400), "00000" + std::to_string(i + 1));
  boleto.ListadeBoletos()->Clear();
  TituloTeste(boleto, "", "1");
  EXPECT_EQ(MensagemDoErro([&] { Remessa(L::c400); }), "Carteira Inválida.\r\n");
}

// A CNAB 240 return: header, lot header, the segments, trailers.
std::vector<std::string> Retorno240(const std::vector<std::string>& segmentos) {
  // Por writes at 1-based positions over a blank record, so whatever is not set stays blank. The
  // branch, account and tax number repeat the fixture's; with other values the reader refuses the
  // file.
  std::string h(240, ' '), lote(240, ' ');
  Por(h, 1, "75600000");
  Por(h, 18, "2" "12345678000195");
  Por(h, 53, "04321" "3" "000000006498" "0");
  Por(h, 73, "COOPERADO DE TESTE");
  Por(h, 143, "2" "05032025" "101010" "000042");
  Por(lote, 1, "75600011T");
  Por(lote, 18, "2" "012345678000195");
  Por(lote, 200, "06032025");
  std::vector<std::string> r{h, lote};
  r.insert(r.end(), segmentos.begin(), segmentos.end());
  r.push_back("75600015" + std::string(232, ' '));
  r.push_back("75699999" + std::string(232, ' '));
  return r;
}

// The eight digits at 40 are what the two nosso número readings differ on: 0000012 normally,
// 00000123 when the full number is asked for. The fee at 199 is 0.50, and Currency keeps four
// decimals, hence a Raw of 5000.
std::string SegmentoT(const std::string& ocorrencia, const std::string& motivos) {
  std::string t(240, ' ');
  Por(t, 1, "7560001300001T " + ocorrencia);
  Por(t, 40, "00000123");
  Por(t, 58, "1" "DOC1           " "10032025" "000000000030000");
  Por(t, 106, "SEU1");
  Por(t, 133, "1" "0000" "12345678909" "PAGADOR");
  Por(t, 199, Zeros(13) + "50");
  Por(t, 214, motivos);
  return t;
}

TEST_F(Sicoob, Retorno240SegmentosTUW) {
  std::string u(240, ' ');
  Por(u, 1, "7560001300002U 06");
  // Zeros go in first across 18 to 137 so that the value fields hold digits; the paid amount at 78
  // is then written over them.
  Por(u, 18, Zeros(120));
  Por(u, 78, "000000000030000");
  Por(u, 138, "05032025" "00000000");
  std::string w(240, ' ');
  Por(w, 1, "7560001300003W 03");
  Por(w, 29, "08");
  // The U and W lines belong to the T line before them. The last line is cut off after its segment
  // letter, which the reader must tolerate without adding a title.
  Retorno(Retorno240({SegmentoT("06", "0100000000"), u, w, SegmentoT("03", "0809"), "7560001300005Y"}));
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataCreditoLanc), "06032025");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->NossoNumero(), "0000012");
  EXPECT_EQ(t->SeuNumero, "SEU1");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "10032025");
  EXPECT_EQ(t->ValorDocumento().Raw(), 3000000);
  EXPECT_EQ(t->ValorDespesaCobranca.Raw(), 5000);
  EXPECT_EQ(t->ValorPago.Raw(), 3000000);
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "05032025");
  // The U line's credit date is all zeros, which is read as no date, and not as an error.
  EXPECT_EQ(t->DataCredito, 0);
  EXPECT_EQ(t->Sacado()->CNPJCPF, "12345678909");
  EXPECT_EQ(t->Sacado()->NomeSacado, "PAGADOR");
  EXPECT_EQ(t->MotivoLiquidacao, "01");
  // The settlement's reason, then the W line's under its own occurrence.
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"01", "08"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"Por Saldo", "Nosso Número Inválido"}));
  TVozuTitulo* t2 = boleto.ListadeBoletos()->GetObject(1);
  // A reason is kept as the settlement reason when the title was settled; this one was rejected,
  // so its codes appear in the rejection list alone.
  EXPECT_EQ(t2->MotivoLiquidacao, "");
  EXPECT_EQ(t2->MotivoRejeicaoComando, (std::vector<std::string>{"08", "09"}));
  // The full number reads the eighth digit.
  boleto.LerNossoNumeroCompleto = true;
  Retorno(Retorno240({SegmentoT("02", "")}));
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->NossoNumero(), "00000123");
  // Reading eight digits must not leave the configured layout version changed.
  EXPECT_EQ(Banco().LayoutVersaoArquivo, 81);
}

TEST_F(Sicoob, Retorno240ConfereOCedente) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuCedente&)> muda;
    const char* erro;
  };
  const Caso casos[] = {
      {"CNPJ", [](TVozuCedente& c) { c.SetCNPJCPF("11222333000181"); }, "CNPJ\\CPF do arquivo inválido"},
      {"agência", [](TVozuCedente& c) { c.SetAgencia("1234"); }, "Agencia do arquivo 04321 inválida, config 1234"},
      {"conta", [](TVozuCedente& c) { c.ContaDigito = "9"; },
       "Conta do arquivo 000000006498 inválida, config 000000006498"},
  };
  // Each case starts from a new object that matches the file and spoils one field, so the message
  // can come from that field alone. The account message quotes the number without its digit, which
  // is why both numbers look equal when just the digit differs. The file number is 42 even then,
  // because it is read before the check.
  for (const Caso& c : casos) {
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoob);
    b.Cedente()->SetCNPJCPF("12345678000195");
    b.Cedente()->SetAgencia("4321");
    b.Cedente()->SetConta("6498");
    b.Cedente()->ContaDigito = "0";
    c.muda(*b.Cedente());
    std::string texto;
    for (const std::string& l : Retorno240({SegmentoT("02", "")})) texto += l + "\r\n";
    std::istringstream entrada(texto);
    EXPECT_EQ(MensagemDoErro([&] { b.LerRetorno(entrada); }), c.erro) << c.nome;
    EXPECT_EQ(b.NumeroArquivo, 42) << c.nome;
  }
  // Another bank's file is refused before anything is read.
  std::vector<std::string> r = Retorno240({});
  Por(r[0], 1, "001");
  boleto.LeCedenteRetorno = true;
  boleto.NomeArqRetorno = "r.ret";
  // The reader is called directly, so that its own bank check answers. LeCedenteRetorno is on,
  // which leaves the assignor's data out of the question.
  EXPECT_EQ(MensagemDoErro([&] { Banco().ProcessarRetorno240(r); }), "r.retnão é um arquivo de retorno do SICOOB");
}

// Here the assignor's branch, account and tax number come from the detail line, and its code and
// name from the header.
TEST_F(Sicoob, Retorno400) {
  std::string h(400, ' '), d(400, ' ');
  Por(h, 1, "02RETORNO01");
  Por(h, 32, "00172278");
  Por(h, 47, "COOPERADO");
  Por(h, 77, "756");
  Por(h, 95, "050325" "0000042");
  Por(d, 1, "111" "12345678000195" "4277" "3" "00006498" "0");
  Por(d, 38, "SEU1");
  Por(d, 63, "0000" "0000123" "4");
  Por(d, 107, "01" "06" "050325" "DOC1");
  Por(d, 147, "100325" "0000000030000");
  Por(d, 176, "060325" "0000150" + Zeros(13));
  // Six value fields of 13 digits are zeroed together; the received amount at 254, the fourth of
  // them, is written afterwards and must stay after this line.
  Por(d, 215, Zeros(13 * 6));
  Por(d, 254, "0000000030000");
  boleto.LeCedenteRetorno = true;
  Retorno({h, d, "9" + std::string(399, ' ')});
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  // The file-level credit date comes from the header in this layout, so it equals the file date,
  // while the title has its own date from the detail.
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataCreditoLanc), "05032025");
  TVozuCedente* c = boleto.Cedente();
  EXPECT_EQ(c->CodigoCedente, "00172278");
  EXPECT_EQ(c->Nome, "COOPERADO");
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pFisica);
  EXPECT_EQ(c->ContaDigito, "0");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->Carteira(), "1");
  EXPECT_EQ(t->NossoNumero(), "0000123");
  EXPECT_EQ(t->ValorDespesaCobranca.Raw(), 15000);
  EXPECT_EQ(t->ValorRecebido.Raw(), 3000000);
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032025");
  EXPECT_TRUE(t->MotivoRejeicaoComando.empty());
  // The tax number is set before the kind, under the kind it had.
  c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  Por(d, 2, "02");
  Retorno({h, d, "9" + std::string(399, ' ')});
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pJuridica);
}

// The published return: five T segments, each with its U.
TEST_F(Sicoob, RetornoPublicado240) {
  const std::string arquivo = std::string(VERO_TESTDATA_DIR) + "/cnab/openboleto+OpenCnabPHP/samples/sicoob-example.ret";
  TVidoZizave b;
  b.NomeArqRetorno = arquivo;
  // With no bank chosen the file's bank does not match and reading stops. With LeCedenteRetorno
  // on, the bank is taken from the file instead, as the next checks show.
  EXPECT_EQ(MensagemDoErro([&] { b.LerRetorno(); }), "Arquivo de retorno de banco diferente do Cedente");
  b.LeCedenteRetorno = true;
  ASSERT_EQ(MensagemDoErro([&] { b.LerRetorno(); }), "");
  EXPECT_EQ(b.Banco()->TipoCobranca(), TVozuTipoCobranca::cobBancoob);
  EXPECT_EQ(b.ListadeBoletos()->Count(), 5);
  // The name as positions 73-102 hold it.
  EXPECT_EQ(b.Cedente()->Nome, "BDOUGLAS TECH");
  EXPECT_EQ(vero::foundation::OnlyNumber(b.Cedente()->CNPJCPF()), "33589063000184");
  // The same file against the assignor it names.
  TVidoZizave c;
  c.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoob);
  c.Cedente()->SetCNPJCPF("33589063000184");
  c.Cedente()->SetAgencia("4190");
  c.Cedente()->SetConta("7380");
  c.Cedente()->ContaDigito = "8";
  c.NomeArqRetorno = arquivo;
  EXPECT_EQ(MensagemDoErro([&] { c.LerRetorno(); }), "");
  EXPECT_EQ(c.ListadeBoletos()->Count(), 5);
}

// The tables are not inverses of each other. Code 20 is the text of the debit in account, yet
// reading 20 gives the protest suspension type, so each direction is checked on its own.
TEST_F(Sicoob, Tabelas) {
  TVozuBancoClass& b = Banco();
  EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoConcederDesconto), "02-CONFIRMAÇÃO ENTRADA TÍTULO");
  EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoDebitoEmConta), "20-DÉBITO EM CONTA");
  EXPECT_EQ(b.TipoOcorrenciaDoCodigo(20), T::toRetornoRecebimentoInstrucaoSustarProtesto);
  EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoDespesasSustacaoProtesto), "97-DESPESAS DE SUSTAÇÃO DE PROTESTO");
  EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoBaixaTransferenciaParaDesconto), "");
  struct Codigo {
    int codigo;
    T tipo;
  };
  for (const Codigo& c : {Codigo{7, T::toRetornoRecebimentoInstrucaoConcederDesconto}, Codigo{21, T::toRetornoRecebimentoInstrucaoProtestar},
                          Codigo{43, T::toRetornoRecebimentoInstrucaoAlterarTipoCobranca}, Codigo{98, T::toRetornoProtestado},
                          Codigo{99, T::toRetornoRegistroRecusado}, Codigo{1, T::toRetornoOutrasOcorrencias}})
    EXPECT_EQ(b.TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
  // A type that has no code in this table is answered with 02, as the last two entries show.
  const std::pair<T, const char*> codigos[] = {
      {T::toRetornoBaixaTransferenciaParaDesconto, "07"}, {T::toRetornoNomeSacadoAlterado, "21"},
      {T::toRetornoEnderecoSacadoAlterado, "22"},         {T::toRetornoDebitoCustasAntecipadas, "98"},
      {T::toRetornoProtestado, "02"},                     {T::toRetornoChequeDevolvido, "02"}};
  for (const auto& [tipo, codigo] : codigos) EXPECT_EQ(b.CodigoDoTipoOcorrencia(tipo), codigo);
  // Code 13 is what the 240 writer uses for waiving interest, but read back as a remittance code
  // it falls to registration.
  const std::pair<int, T> remessa[] = {{8, T::toRemessaAlterarNumeroControle}, {34, T::toRemessaBaixaporPagtoDiretoCedente},
                                       {1, T::toRemessaRegistrar}, {13, T::toRemessaRegistrar}};
  for (const auto& [codigo, tipo] : remessa) EXPECT_EQ(b.TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
  struct Motivo {
    T tipo;
    int codigo;
    const char* texto;
  };
  // The same number means different things under different occurrences, so a lookup needs both. An
  // unknown reason is answered with its first two digits, 150 giving "15", and an occurrence
  // without a table gives an empty text.
  const Motivo motivos[] = {
      {T::toRetornoRegistroRecusado, 90, "90 - Outros Motivos"},
      {T::toRetornoRegistroRecusado, 150, "15 - Outros Motivos"},
      {T::toRetornoRegistroRecusado, 37, "ódigo para Protesto Inválido"},
      {T::toRetornoInstrucaoRejeitada, 105, "Registro Rejeitado – Título já Liquidado"},
      {T::toRetornoRegistroConfirmado, 0, "Outros Motivos"},
      {T::toRetornoLiquidado, 3, "Liquidação no Guichê de Caixa em Dinheiro"},
      {T::toRetornoTransferenciaCarteira, 37, "Liquidado por meio de Central de Atendimento (Telefone)"},
      {T::toRetornoBaixaSimples, 16, "16 - Outros Motivos"},
      {T::toRetornoDebitoTarifas, 20, "Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
      {T::toRetornoBaixado, 3, ""},
  };
  for (const Motivo& m : motivos) EXPECT_EQ(b.DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
