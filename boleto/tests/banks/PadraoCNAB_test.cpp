// The standard CNAB records and a bank's record as differences over them:
// positions checked against records written out by hand and a published
// remittance, and the refusals of a difference list that does not fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuRegistroCNAB.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using F = TFormatoCampoCNAB;
using R = TRegistroPadraoCNAB;
using vero::rtl::EncodeDate;

// n must not be negative: the cast to size_t would turn it into a huge length and the string
// constructor would throw. Zero gives an empty string.
std::string Brancos(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Walks the standard tables field by field and demands that they tile the record from position 1
// to its last position, the blanks being fields too.
TEST(PadraoCNAB, CadaPadraoCobreSeuRegistro) {
  const std::vector<std::pair<R, int>> registros{
      {R::HeaderArquivo240, 240}, {R::HeaderLote240, 240}, {R::SegmentoP, 240}, {R::SegmentoQ, 240},
      {R::SegmentoR, 240},        {R::TrailerLote240, 240}, {R::TrailerArquivo240, 240},
      {R::Header400, 400},        {R::Detalhe400, 400},     {R::Trailer400, 400},
      {R::SegmentoT, 240},        {R::SegmentoU, 240},      {R::HeaderRetorno400, 400},
      {R::DetalheRetorno400, 400}};
  for (const auto& [registro, tamanho] : registros) {
    EXPECT_EQ(TamanhoPadraoCNAB(registro), tamanho) << NomePadraoCNAB(registro);
    // Last position covered so far. Starting at 0 makes the first field begin at position 1.
    int fim = 0;
    for (const TCampoCNAB& c : PadraoCNAB(registro)) {
      // Equality catches both faults a table can have: a start above fim + 1 is a gap, one below
      // it is an overlap. After a field ending at 17, the next must start at 18.
      EXPECT_EQ(c.Inicio, fim + 1) << NomePadraoCNAB(registro) << " " << c.Nome;
      fim = c.Fim();
    }
    // The loop alone would accept a table that stops early, or an empty one, which leaves fim at
    // 0.
    EXPECT_EQ(fim, tamanho) << NomePadraoCNAB(registro);
  }
}

// Segment P of the standard, every field filled, against the record
// written out position by position.
TEST(PadraoCNAB, SegmentoPNasPosicoesDoPadrao) {
  // The kind of value decides the filling. A Currency goes out in cents, so 1234.56 becomes
  // 000000000123456, while the plain number 123 of ValorMora is written as it is, 000000000000123.
  // Texts fill with blanks on the right, and a date becomes day, month and four-digit year.
  const TValoresCNAB valores{
      {"Banco", 1},
      {"NumeroRegistro", 7},
      {"Ocorrencia", 1},
      {"Agencia", 1234},
      {"AgenciaDigito", "5"},
      {"Conta", 98765},
      {"ContaDigito", "4"},
      {"NossoNumero", "12345678901"},
      {"Carteira", 7},
      {"TipoDocumento", 2},
      {"EmissaoBoleto", 2},
      {"DistribuicaoBoleto", 2},
      {"NumeroDocumento", "DOC-1"},
      {"Vencimento", TValorCNAB::Data(EncodeDate(2026, 1, 15))},
      {"ValorDocumento", Currency::FromDouble(1234.56)},
      {"EspecieDoc", "02"},
      {"Aceite", "N"},
      {"DataDocumento", TValorCNAB::Data(EncodeDate(2025, 12, 1))},
      {"CodigoMora", "1"},
      {"DataMora", "16012026"},
      {"ValorMora", 123},
      {"CodigoDesconto", 0},
      {"DataDesconto", 0},
      {"ValorDesconto", Currency::FromDouble(0)},
      {"ValorIOF", Currency::FromDouble(0)},
      {"ValorAbatimento", Currency::FromDouble(1.5)},
      {"SeuNumero", "SEU-9"},
      {"CodigoProtesto", 1},
      {"DiasProtesto", 5},
      {"CodigoBaixa", 2},
      {"DiasBaixa", 60},
  };
  // Pieces with no entry in valores come from the table itself: the 0001 and 3 after the bank, the
  // letter P, the 1 after the Carteira, and the 09 and the ten zeros near the end.
  const std::string esperado = std::string("001") + "0001" + "3" + "00007" + "P" + " " + "01"  // 1-17
                               + "01234" + "5" + "000000098765" + "4" + " "               // 18-37
                               + "12345678901         " + "7" + "1" + "2" + "2" + "2"     // 38-62
                               + "DOC-1          " + "15012026" + "000000000123456"        // 63-100
                               + "00000" + "0" + "02" + "N" + "01122025"                  // 101-117
                               + "1" + "16012026" + "000000000000123"                     // 118-141
                               + "0" + "00000000" + "000000000000000"                     // 142-165
                               + "000000000000000" + "000000000000150"                    // 166-195
                               + "SEU-9                    " + "1" + "05" + "2" + "060"   // 196-227
                               + "09" + "0000000000" + " ";                               // 228-240
  // A miscounted literal stops here, so a failure of the next line speaks of the builder and not
  // of the expectation.
  ASSERT_EQ(esperado.size(), 240u);
  EXPECT_EQ(MontarRegistroCNAB(PadraoCNAB(R::SegmentoP), 240, valores), esperado);
}

// A published segment Q read through the standard's table.
TEST(PadraoCNAB, LeOSegmentoQDeUmaRemessaPublicada) {
  const std::vector<std::string> linhas =
      Linhas(LerArquivo(kCnab + "/openboleto+OpenCnabPHP/samples/remessa-test.rem"));
  // The fourth line is indexed below, and reading past the end of the vector would be undefined.
  ASSERT_GE(linhas.size(), 4u);
  const std::string& q = linhas[3];
  const TLayoutCNAB t = PadraoCNAB(R::SegmentoQ);
  // Three ways of reading are compared here: LerCampoCNAB gives the characters as they lie in the
  // line, LerTextoCNAB drops the padding and LerNumeroCNAB converts to a number.
  EXPECT_EQ(LerCampoCNAB(t, "Segmento", q), "Q");
  EXPECT_EQ(LerNumeroCNAB(t, "NumeroRegistro", q), 2);
  EXPECT_EQ(LerNumeroCNAB(t, "TipoInscricaoSacado", q), 1);
  // Read as a raw field, the eleven digits keep the four zeros that fill them to fifteen.
  EXPECT_EQ(LerCampoCNAB(t, "CNPJCPFSacado", q), "000012312212356");
  EXPECT_EQ(LerTextoCNAB(t, "NomeSacado", q), "JOSE DA SILVA ALVES");
  EXPECT_EQ(LerTextoCNAB(t, "EnderecoSacado", q), "RUA DOS DEVELOPERS,123 SL 103");
  EXPECT_EQ(LerTextoCNAB(t, "BairroSacado", q), "BAIRRO DA INSON");
  EXPECT_EQ(LerNumeroCNAB(t, "CEPSacado", q), 12345123);
  EXPECT_EQ(LerTextoCNAB(t, "CidadeSacado", q), "LONDRINA");
  EXPECT_EQ(LerTextoCNAB(t, "UFSacado", q), "PR");
  EXPECT_EQ(LerCampoCNAB(t, "BancoCorrespondente", q), "000");
  // Dates and amounts of its segment P.
  const std::string& p = linhas[2];
  // Each segment has its own positions, so the line of segment P must be read with the table of
  // segment P.
  const TLayoutCNAB tp = PadraoCNAB(R::SegmentoP);
  EXPECT_EQ(LerDataCNAB(tp, "Vencimento", p), EncodeDate(2016, 4, 9));
  EXPECT_EQ(LerDataCNAB(tp, "DataDocumento", p), EncodeDate(2016, 4, 9));
  // The field holds cents: 10000 in its digits is 100.00.
  EXPECT_EQ(LerValorCNAB(tp, "ValorDocumento", p), Currency::FromDouble(100));
  EXPECT_EQ(LerTextoCNAB(tp, "SeuNumero", p), "507");
  EXPECT_EQ(LerNumeroCNAB(tp, "DiasProtesto", p), 5);
  // A text that is no number reads as 0.
  EXPECT_EQ(LerNumeroCNAB(t, "NomeSacado", q), 0);
  // An unknown name throws instead of reading as blank, so a misspelt field name cannot pass for
  // an empty field.
  EXPECT_THROW(LerCampoCNAB(t, "Inexistente", q), EVidoZizave);
  // A field looked up once reads the same from the line.
  const TCampoCNAB& cep = CampoExistenteCNAB(t, "CEPSacado");
  // These overloads take the field itself and need no search by name, which suits a field read
  // from many lines. The results must equal those read by name above.
  EXPECT_EQ(LerCampoCNAB(cep, q), "12345123");
  EXPECT_EQ(LerNumeroCNAB(cep, q), 12345123);
  EXPECT_EQ(LerTextoCNAB(CampoExistenteCNAB(t, "CidadeSacado"), q), "LONDRINA");
  EXPECT_EQ(LerDataCNAB(CampoExistenteCNAB(tp, "Vencimento"), p), EncodeDate(2016, 4, 9));
  EXPECT_EQ(LerValorCNAB(CampoExistenteCNAB(tp, "ValorDocumento"), p), Currency::FromDouble(100));
  // CampoExistenteCNAB throws where CampoCNAB answers nullptr, so its result can be used without a
  // null check.
  EXPECT_THROW(CampoExistenteCNAB(t, "Inexistente"), EVidoZizave);
}

// Published returns read through the standard's return records: a 240
// return's segments T and U and a 400 return's header and detail.
TEST(PadraoCNAB, LeRetornosPublicados) {
  const std::vector<std::string> r240 =
      Linhas(LerArquivo(kCnab + "/eduardokum+laravel-boleto/tests/Retorno/files/cnab240/caixa.ret"));
  // Segments T and U are the third and fourth lines, and both are indexed next.
  ASSERT_GE(r240.size(), 4u);
  const std::string &t = r240[2], &u = r240[3];
  // T and U describe the same title in two lines: T brings its due date and face value, U the
  // amounts paid and the dates of payment and credit.
  const TLayoutCNAB st = PadraoCNAB(R::SegmentoT), su = PadraoCNAB(R::SegmentoU);
  EXPECT_EQ(LerCampoCNAB(st, "Segmento", t), "T");
  EXPECT_EQ(LerNumeroCNAB(st, "Ocorrencia", t), 6);
  EXPECT_EQ(LerDataCNAB(st, "Vencimento", t), EncodeDate(2014, 1, 2));
  EXPECT_EQ(LerValorCNAB(st, "ValorDocumento", t), Currency::FromDouble(80));
  EXPECT_EQ(LerCampoCNAB(st, "AgenciaCobradora", t), "01086");
  EXPECT_EQ(LerCampoCNAB(st, "Moeda", t), "09");
  EXPECT_EQ(LerValorCNAB(st, "ValorDespesaCobranca", t), Currency::FromDouble(1.25));
  // The raw field keeps its four trailing blanks, so the places without a reason can still be told
  // from a reason of zeros.
  EXPECT_EQ(LerCampoCNAB(st, "Motivos", t), "020101    ");
  EXPECT_EQ(LerCampoCNAB(su, "Segmento", u), "U");
  EXPECT_EQ(LerValorCNAB(su, "ValorMoraJuros", u), Currency::FromDouble(0));
  EXPECT_EQ(LerValorCNAB(su, "ValorPago", u), Currency::FromDouble(80));
  EXPECT_EQ(LerValorCNAB(su, "ValorLiquido", u), Currency::FromDouble(80));
  EXPECT_EQ(LerDataCNAB(su, "DataOcorrencia", u), EncodeDate(2014, 1, 6));
  EXPECT_EQ(LerDataCNAB(su, "DataCredito", u), EncodeDate(2014, 1, 7));

  const std::vector<std::string> r400 =
      Linhas(LerArquivo(kCnab + "/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret"));
  // Guards the two indexes below: header first, then the first detail.
  ASSERT_GE(r400.size(), 2u);
  const std::string &h = r400[0], &d = r400[1];
  const TLayoutCNAB sh = PadraoCNAB(R::HeaderRetorno400), sd = PadraoCNAB(R::DetalheRetorno400);
  EXPECT_EQ(LerCampoCNAB(sh, "Identificacao", h), "02RETORNO01");
  EXPECT_EQ(LerCampoCNAB(sh, "CodigoCedente", h), "00000000000004466911");
  // The name fills the 30 positions of its field and is cut there by the file itself, not by the
  // reader.
  EXPECT_EQ(LerTextoCNAB(sh, "NomeCedente", h), "COOPERATIVA DE SERVICOS TECNIC");
  EXPECT_EQ(LerNumeroCNAB(sh, "Banco", h), 237);
  EXPECT_EQ(LerTextoCNAB(sh, "NomeBanco", h), "BRADESCO");
  // Dates in the 400 records have a two-digit year: 110412 must be read as 2012.
  EXPECT_EQ(LerDataCNAB(sh, "DataGravacao", h), EncodeDate(2012, 4, 11));
  EXPECT_EQ(LerNumeroCNAB(sh, "NumeroArquivo", h), 42);
  EXPECT_EQ(LerDataCNAB(sh, "DataCredito", h), EncodeDate(2012, 4, 13));
  EXPECT_EQ(LerNumeroCNAB(sd, "TipoInscricao", d), 2);
  EXPECT_EQ(LerCampoCNAB(sd, "CNPJCPF", d), "04146792000168");
  EXPECT_EQ(LerNumeroCNAB(sd, "Ocorrencia", d), 2);
  EXPECT_EQ(LerDataCNAB(sd, "DataOcorrencia", d), EncodeDate(2012, 4, 11));
  EXPECT_EQ(LerTextoCNAB(sd, "NumeroDocumento", d), "15");
  EXPECT_EQ(LerDataCNAB(sd, "Vencimento", d), EncodeDate(2012, 4, 12));
  EXPECT_EQ(LerValorCNAB(sd, "ValorDocumento", d), Currency::FromDouble(5));
  EXPECT_EQ(LerNumeroCNAB(sd, "BancoCobrador", d), 237);
  EXPECT_EQ(LerCampoCNAB(sd, "AgenciaCobradora", d), "0052");
  EXPECT_EQ(LerValorCNAB(sd, "ValorDespesaCobranca", d), Currency::FromDouble(2.52));
  EXPECT_EQ(LerDataCNAB(sd, "DataCredito", d), 0) << "blank: no date";
  // Here the places without a reason hold zeros, where the 240 return above holds blanks. Code
  // that takes reasons apart has to expect both.
  EXPECT_EQ(LerCampoCNAB(sd, "Motivos", d), "0000000000");
  EXPECT_EQ(LerNumeroCNAB(sd, "Sequencia", d), 2);
}

// The bank's record: one field replaced, one removed, two added over the
// blanks, written out by hand.
TEST(PadraoCNAB, DiferencasTrocamIncluemERemovemPorNome) {
  constexpr TDiferencaCNAB kDiferencas[] = {
      TrocarCampo({"Sequencia", 395, 6, F::Numero, "000009"}),
      IncluirCampo({"NumeroRemessa", 390, 5, F::Numero}),
      IncluirCampo({"Versao", 2, 3, F::Texto, "V1"}),
  };
  // The list is not in order of position (395, 390, 2), yet the result must be: the record type at
  // 1, Versao at 2-4, blanks at 5-389, NumeroRemessa at 390-394 and Sequencia at 395-400.
  const std::vector<TCampoCNAB> t = AplicarDiferencasCNAB("Teste", R::Trailer400, kDiferencas);
  // One value is enough, since the record type, Versao and Sequencia carry constants in the table.
  const std::string registro = MontarRegistroCNAB(t, 400, {{"NumeroRemessa", 42}});
  // The pieces add up to the record: 1 + 3 + 385 + 5 + 6 = 400. V1 is filled to its three
  // positions.
  EXPECT_EQ(registro, "9" + std::string("V1 ") + Brancos(385) + "00042" + "000009");
  // The blanks left between the added fields are one field each.
  ASSERT_EQ(t.size(), 5u);
  // Filler fields have an empty name, so they are found by index here and not by CampoCNAB.
  EXPECT_EQ(t[2].Nome, "");
  EXPECT_EQ(t[2].Inicio, 5);
  // From 5 to 389, both included, is 385 positions.
  EXPECT_EQ(t[2].Tamanho, 385);

  // A removed field leaves blanks, joined with the blanks beside it.
  constexpr TDiferencaCNAB kSemSequencia[] = {RemoverCampo("Sequencia")};
  // Removing Sequencia frees 395-400. Joined with the filler at 2-394, that gives one field at
  // 2-400 with 399 positions, and only two fields remain.
  const std::vector<TCampoCNAB> s = AplicarDiferencasCNAB("Teste", R::Trailer400, kSemSequencia);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[1].Inicio, 2);
  EXPECT_EQ(s[1].Tamanho, 399);
  EXPECT_EQ(MontarRegistroCNAB(s, 400, {}), "9" + Brancos(399));

  // A field moved within the record, over a removed one: its old place is
  // free for another.
  constexpr TDiferencaCNAB kMovido[] = {
      TrocarCampo({"Ocorrencia", 119, 2, F::Numero}),
      RemoverCampo("NumeroDocumento"),
      IncluirCampo({"Instrucao", 109, 2, F::Numero, "07"}),
  };
  // Ocorrencia moves from 109 to 119, inside the place of NumeroDocumento, which is removed later
  // in the list, and Instrucao takes the place left at 109. So overlap has to be judged on the
  // finished table and not after each difference.
  const std::vector<TCampoCNAB> m = AplicarDiferencasCNAB("Teste", R::Detalhe400, kMovido);
  EXPECT_EQ(CampoCNAB(m, "Ocorrencia")->Inicio, 119);
  EXPECT_EQ(CampoCNAB(m, "Instrucao")->Inicio, 109);
  // An absent field answers nullptr, which is how a caller asks whether a bank's record has it.
  EXPECT_EQ(CampoCNAB(m, "NumeroDocumento"), nullptr);
  EXPECT_EQ(CampoCNAB(m, "Vencimento")->Inicio, 121);
  // CampoCNAB gives just the field, and an iterator is needed to step back to the neighbour before
  // it.
  const std::vector<TCampoCNAB>::const_iterator ocorrencia =
      std::find_if(m.begin(), m.end(), [](const TCampoCNAB& c) { return c.Nome == "Ocorrencia"; });
  // std::prev on the first element would be undefined.
  ASSERT_NE(ocorrencia, m.begin());
  EXPECT_EQ(std::prev(ocorrencia)->Inicio, 111) << "blanks before the moved field";
  // Of the ten positions freed at 111-120 the moved field uses 119 and 120, leaving 111-118, which
  // is 8.
  EXPECT_EQ(std::prev(ocorrencia)->Tamanho, 8);
}

TEST(PadraoCNAB, DiferencaQueNaoCabeNomeiaBancoECampo) {
  // Turns a refusal into its message and acceptance into a fixed text, so both outcomes can be
  // compared as strings.
  auto mensagem = [](std::initializer_list<TDiferencaCNAB> d) {
    try {
      // The array behind the initializer list lives until the call to the lambda ends, so the
      // pointer and length passed here stay valid while they are used.
      AplicarDiferencasCNAB("Exemplo", R::SegmentoQ, TDiferencasCNAB(d.begin(), d.size()));
    } catch (const EVidoZizave& e) {
      // Another kind of exception is not caught here and fails the test.
      return std::string(e.what());
    }
    return std::string("(aceita)");
  };
  // A name the standard lacks, to replace or to remove.
  EXPECT_EQ(mensagem({TrocarCampo({"NomeDoSacado", 34, 40, F::Texto})}),
            "Banco Exemplo, segmento Q: campo que o padrão não tem: NomeDoSacado");
  // Names must match whole: CidadeSacado exists in the segment, but Cidade does not find it.
  EXPECT_EQ(mensagem({RemoverCampo("Cidade")}), "Banco Exemplo, segmento Q: campo que o padrão não tem: Cidade");
  // An added field over a standard field.
  EXPECT_EQ(mensagem({IncluirCampo({"Email", 200, 20, F::Texto})}),
            "Banco Exemplo, segmento Q: campo Email sobre o campo NomeAvalista");
  // A replaced field grown over its neighbour.
  EXPECT_EQ(mensagem({TrocarCampo({"UFSacado", 152, 3, F::Texto})}),
            "Banco Exemplo, segmento Q: campo UFSacado sobre o campo TipoInscricaoAvalista");
  // Twice the same name, and a field past the record's end.
  EXPECT_EQ(mensagem({IncluirCampo({"NomeSacado", 213, 10, F::Texto})}),
            "Banco Exemplo, segmento Q: campo já presente: NomeSacado");
  // 230 + 20 - 1 = 249, beyond the 240 positions of the record.
  EXPECT_EQ(mensagem({IncluirCampo({"Fim", 230, 20, F::Texto})}),
            "Banco Exemplo, segmento Q: campo fora do registro: Fim");
  // 213 + 28 - 1 = 240, so a field may end on the very last position. The refusal of NomeSacado at
  // 213 above was therefore for its name and not for its place.
  EXPECT_EQ(mensagem({IncluirCampo({"Livre", 213, 28, F::Texto})}), "(aceita)");
}

// The base answers each bank's own table where the bank gives one, and its
// own default or the standard where it does not.
TEST(PadraoCNAB, AcessoresDaBaseRespondemATabelaDoBanco) {
  TVidoZizave boleto;
  // The choice of bank decides which class BancoClass() answers, so it has to come before the
  // pointer is taken.
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  const TVozuBancoClass* bradesco = boleto.Banco()->BancoClass();
  const TCampoCNAB* nosso = CampoCNAB(bradesco->LayoutSegmentoP(), "NossoNumero");
  ASSERT_NE(nosso, nullptr);
  // This bank replaces the standard place: 11 positions at 46-56 instead of 20 at 38-57.
  EXPECT_EQ(nosso->Inicio, 46);
  EXPECT_EQ(nosso->Tamanho, 11);
  EXPECT_EQ(CampoCNAB(bradesco->LayoutSegmentoQ(), "TipoInscricaoAvalista")->Constante, "0");
  EXPECT_EQ(CampoCNAB(bradesco->LayoutMensagem400(), "Mensagem2")->Inicio, 2);
  // Its file header is the base's: the account block in one field.
  const TCampoCNAB* bloco = CampoCNAB(bradesco->LayoutHeaderArquivo240(), "BlocoConta");
  ASSERT_NE(bloco, nullptr);
  EXPECT_EQ(bloco->Inicio, 59);
  EXPECT_EQ(bloco->Tamanho, 14);

  // The same object changes bank, so the class must be asked for again before reading the other
  // bank's tables.
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoMercantil);
  const TVozuBancoClass* mercantil = boleto.Banco()->BancoClass();
  nosso = CampoCNAB(mercantil->LayoutSegmentoP(), "NossoNumero");
  ASSERT_NE(nosso, nullptr);
  // The standard place, as in the hand-written segment P, since this bank gives no other.
  EXPECT_EQ(nosso->Inicio, 38);
  EXPECT_EQ(nosso->Tamanho, 20);
  // No standard table stands in for segment S: the answer is an empty layout, and a caller must
  // check for that before building a record.
  EXPECT_TRUE(mercantil->LayoutSegmentoS().empty());
  EXPECT_EQ(CampoCNAB(mercantil->LayoutSegmentoU(), "DataCredito")->Inicio, 146);
}

}  // namespace
}  // namespace vero::boleto::teste
