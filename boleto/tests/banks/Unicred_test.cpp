// The Unicred layouts: bank 091, Unicred do Brasil (136) and Unicred on
// bank 237. Identity, nosso-número digits, free field and barcode, code
// tables, the CNAB 400 details and CNAB 240 records at the banks'
// positions (written out here) and the return readers of bank 136.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoUnicredES.h"
#include "boleto/banks/VozuBancoUnicredRS.h"
#include "boleto/banks/VozuBancoUnicredSC.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TC = TVozuTipoCobranca;

// A record ends at CR LF, so a bare LF stays inside its record and shows up as a wrong size. A
// closing CR LF adds no empty record, and a last record without one is still kept: fim becomes the
// text's size and p passes the end, which stops the loop. The record counts in the tests rely on
// this.
std::vector<std::string> Registros(const std::string& texto) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < texto.size();) {
    size_t fim = texto.find("\r\n", p);
    if (fim == std::string::npos) fim = texto.size();
    linhas.push_back(texto.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

// The range is 1-based and inclusive, as in a bank's layout tables: Pos(r, 77, 94) is substr(76,
// 18). A line that ends inside the range gives a shorter text, and one that ends before de - 1
// makes substr throw, so the tests assert the number of records before reading positions.
std::string Pos(const std::string& l, int de, int ate) { return l.substr(de - 1, ate - de + 1); }

// Turns a refusal into text that can be compared. The closing literal stands for a call that
// returned normally, so a test can ask for an exact message or just for a result different from
// that literal. An exception not derived from std::exception passes through.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

// GoogleTest builds a new fixture object for each test, so titles, assignor data and changed
// versions do not pass from one test to the next. Inside one test they do: calling Banco again
// keeps the titles already in the list.
class Unicred : public ::testing::Test {
 protected:
  // Selects the bank and refills the assignor with the same values, which return in the expected
  // records: agency 0101 as 00101, account 1234567 as 000001234567, digit 8, and company code
  // 12345 as 00000000012345. The layout goes back to c400 unless it is passed, so a test for CNAB
  // 240 must name it in each call.
  void Banco(TC tipo, L layout = L::c400) {
    boleto.Banco()->SetTipoCobranca(tipo);
    boleto.LayoutRemessa = layout;
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("0101");
    c->AgenciaDigito = "0";
    c->SetConta("1234567");
    c->ContaDigito = "8";
    c->CodigoCedente = "12345";
  }
  // Looks the class up at each call, so after Banco has changed the bank the next use reaches the
  // newly selected one.
  TVozuBancoClass& Classe() { return *boleto.Banco()->BancoClass(); }
  // Needs bank 136 to be selected first: the cast of a pointer gives null for another class, and
  // the result is dereferenced at once.
  TVozuBancoUnicredES& ES() { return *dynamic_cast<TVozuBancoUnicredES*>(boleto.Banco()->BancoClass()); }
  // Adds a title to the list and returns it for further changes, so each call before Remessa puts
  // one more title in the file. The fixed values give known fields: 150 becomes 0000000015000, and
  // the due date 1 March 2024 becomes 010324, or 01032024 in CNAB 240.
  TVozuTitulo* Titulo(const std::string& nosso = "123", const std::string& carteira = "9") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nosso);
    t->NumeroDocumento = "NF10";
    t->SeuNumero = "SEU1";
    t->DataDocumento = EncodeDate(2024, 2, 20);
    t->SetVencimento(EncodeDate(2024, 3, 1));
    t->SetValorDocumento(Currency::FromDouble(150));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    // The punctuation is deliberate input: the records are expected to hold the digits alone,
    // 00012345678909 in CNAB 400.
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Av Brasil";
    s->Numero = "200";
    s->Bairro = "Centro";
    s->Cidade = "Campinas";
    s->UF = "SP";
    // Nine characters for a field of eight: the CNAB 400 records of 091 and 237 expect 13010-00,
    // with the hyphen kept and the last digit cut.
    s->CEP = "13010-000";
    return t;
  }
  // Writes the titles added so far to memory and splits the result into records. The file number 5
  // comes back in the CNAB 240 headers as 000005 and 00000005. Generation can also change its
  // input, as the tests that read titles or the assignor afterwards show.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "unicred.rem";
    boleto.GerarRemessaStream(5, saida);
    return Registros(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Unicred, IdentidadeDosTresBancos) {
  struct Caso {
    TC tipo;
    const char* classe;
    int numero, digito;
    const char* nome;
    int nosso, agencia, conta, carteira;
    const char* sistema;
    int pesoFinal;
  };
  // The columns after the name are the sizes of nosso número, agency, account and carteira, then
  // the system code and the last weight of the check digit. Bank 237 carries an eleven-digit
  // number and bank 136 a ten-digit account, and only 136 runs its weights up to 9.
  for (const Caso& k : {Caso{TC::cobUnicredRS, "TVozuBancoUnicredRS", 91, 4, "UNICRED", 10, 4, 7, 3, "113", 7},
                        Caso{TC::cobUnicredES, "TVozuBancoUnicredES", 136, 8, "UNICRED DO BRASIL", 10, 4, 10, 2, "000", 9},
                        Caso{TC::cobUnicredSC, "TVozuBancoUnicredSC", 237, 2, "BRADESCO", 11, 4, 7, 3, "MX", 7}}) {
    Banco(k.tipo);
    EXPECT_EQ(InfoTipoCobranca(k.tipo).Classe, std::string(k.classe));
    EXPECT_EQ(boleto.Banco()->Numero(), k.numero) << k.classe;
    EXPECT_EQ(boleto.Banco()->Digito(), k.digito) << k.classe;
    EXPECT_EQ(boleto.Banco()->Nome(), k.nome);
    EXPECT_EQ(Classe().TamanhoMaximoNossoNum, k.nosso) << k.classe;
    EXPECT_EQ(Classe().TamanhoAgencia, k.agencia) << k.classe;
    EXPECT_EQ(Classe().TamanhoConta, k.conta) << k.classe;
    EXPECT_EQ(Classe().TamanhoCarteira, k.carteira) << k.classe;
    EXPECT_EQ(Classe().IdentificacaoSistema, k.sistema) << k.classe;
    EXPECT_EQ(Classe().PesoFinalNossoNumero, k.pesoFinal) << k.classe;
    // The classes of 136 and 237 must remain convertible to that of 091, so a change in the 091
    // class can reach the other two as well.
    EXPECT_NE(dynamic_cast<TVozuBancoUnicredRS*>(&Classe()), nullptr) << k.classe;
  }
  // The loop ended on bank 237, so this size is checked on that class. The next call then selects
  // 136 for the values that follow.
  EXPECT_EQ(Classe().DefineTamanhoContaRetorno(), 12);
  Banco(TC::cobUnicredES);
  EXPECT_EQ(Classe().CodigosMoraAceitos, "125");
  EXPECT_EQ(Classe().LayoutVersaoArquivo, 85);
  EXPECT_EQ(Classe().LayoutVersaoLote, 44);
}

TEST_F(Unicred, DigitoENossoNumeroImpresso) {
  struct Caso {
    TC tipo;
    const char* carteira;
    const char* nosso;
    const char* digito;
    const char* impresso;
  };
  // Weights 2 to 7 over carteira and number (091, 237), 2 to 9 over the
  // number alone (136); rest 0 and rest 1 give 0.
  for (const Caso& k : {
           // Modulus 11 from the right. For 091 with 123: 3x2 + 2x3 + 1x4 = 16, plus the 9 of the
           // carteira at weight 6, gives 70; the rest is 4 and the digit 11 - 4 = 7. Carteira 109
           // gives the same because just its last two digits count. For 136 the sum is 16, rest 5,
           // digit 6. For 237 the number has eleven digits, which moves the 9 to weight 7: 79,
           // rest 2, digit 9.
           Caso{TC::cobUnicredRS, "9", "123", "7", "09/0000000123-7"},
           Caso{TC::cobUnicredRS, "109", "123", "7", "09/0000000123-7"},
           Caso{TC::cobUnicredRS, "9", "1", "0", "09/0000000001-0"},    // rest 1
           Caso{TC::cobUnicredRS, "9", "6", "0", "09/0000000006-0"},    // rest 0
           Caso{TC::cobUnicredES, "9", "123", "6", "0000000123-6"},
           Caso{TC::cobUnicredES, "9", "6", "0", "0000000006-0"},       // rest 1
           Caso{TC::cobUnicredES, "9", "14", "0", "0000000014-0"},      // rest 0
           Caso{TC::cobUnicredSC, "009", "123", "9", "09/00000000123-9"},
       }) {
    Banco(k.tipo);
    TVozuTitulo* t = Titulo(k.nosso, k.carteira);
    EXPECT_EQ(Classe().DigitoNossoNumero(t), k.digito) << k.nosso;
    EXPECT_EQ(Classe().FormataNossoNumero(t), k.impresso) << k.nosso;
  }
}

TEST_F(Unicred, CampoLivreECodigoDeBarras) {
  struct Caso {
    TC tipo;
    const char* carteira;
    const char* barras;
  };
  // The 44 digits are bank, currency 9, check digit, factor 1000, value 0000001000 and a free
  // field of 25. For 091 and 136 that field is agency 0101, account with digit 0012345678 and
  // number with digit 00000001237 or 00000001236. For 237 it is agency, carteira 09, eleven digits
  // of number without its digit, account 1234567 and a closing 0. The check digit of the first:
  // weighted sum 392, rest 7, so 11 - 7 = 4.
  for (const Caso& k : {Caso{TC::cobUnicredRS, "9", "09194100000000010000101001234567800000001237"},
                        Caso{TC::cobUnicredES, "9", "13691100000000010000101001234567800000001236"},
                        Caso{TC::cobUnicredSC, "009", "23799100000000010000101090000000012312345670"}}) {
    Banco(k.tipo);
    TVozuTitulo* t = Titulo("123", k.carteira);
    t->SetVencimento(EncodeDate(2000, 7, 3));  // factor 1000
    t->SetValorDocumento(Currency::FromDouble(10));
    EXPECT_EQ(Classe().ComporCodigoBarras(t), k.barras);
  }
  // Account and digit longer than ten keep their last ten.
  Banco(TC::cobUnicredRS);
  // Account 1234567 and digit 8765 join into eleven characters, 12345678765. Dropping the first
  // keeps the free field at 25 digits; substr(4, 10) skips the agency to read that part.
  boleto.Cedente()->ContaDigito = "8765";
  EXPECT_EQ(Classe().ComporCampoLivre(Titulo()).substr(4, 10), "2345678765");
}

TEST_F(Unicred, ValidadorExternoAceitaBarrasELinha) {
  // The codes are gathered first and judged in one call, which must return one verdict per code in
  // the same order. Three banks, three numbers and three values give 27 titles and 54 codes, a
  // barcode followed by its digitable line, and the wrong one makes 55.
  std::vector<std::string> codigos;
  for (TC tipo : {TC::cobUnicredRS, TC::cobUnicredES, TC::cobUnicredSC}) {
    Banco(tipo);
    for (const char* nosso : {"1", "123", "99999999"}) {
      // The values go from one cent to 99999999.99, which fills the ten value digits of the
      // barcode.
      for (const double valor : {0.01, 150.75, 99999999.99}) {
        TVozuTitulo* t = Titulo(nosso, "009");
        t->SetValorDocumento(Currency::FromDouble(valor));
        const std::string barras = Classe().ComporCodigoBarras(t);
        codigos.push_back(barras);
        codigos.push_back(Classe().ComporLinhaDigitavel(barras, t));
      }
    }
  }
  // Index 1 is the first digitable line. Changing its fourth digit by one must break a check
  // digit, which proves that the validator can refuse and that the "ok" verdicts mean something. A
  // 9 goes down to 8 so that the character stays a digit.
  std::string errada = codigos[1];
  errada[3] = errada[3] == '9' ? '8' : static_cast<char>(errada[3] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  ASSERT_EQ(juizo.size(), codigos.size());
  // The bound leaves out the last code, the altered one, which is judged on its own below.
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

TEST_F(Unicred, CodigosDeJurosDescontoMultaENegativacao) {
  Banco(TC::cobUnicredRS);
  TVozuTitulo* t = Titulo();
  using J = TVozuCodigoJuros;
  // A monthly amount has no code of its own here and shares 5 with exemption, so this mapping
  // cannot be turned back into the type.
  for (const auto& [codigo, esperado] : {std::pair{J::cjValorDia, "1"}, std::pair{J::cjTaxaMensal, "2"},
                                         std::pair{J::cjTaxaDiaria, "4"}, std::pair{J::cjIsento, "5"},
                                         std::pair{J::cjValorMensal, "5"}}) {
    t->CodigoMoraJuros = codigo;
    EXPECT_EQ(Classe().CodigoMoraJuros(t), esperado);
  }
  using D = TVozuCodigoDesconto;
  // Fixed value and percentage both give 1 for bank 091. Bank 136 tells them apart further down,
  // with 0 for a percentage.
  for (const auto& [codigo, esperado] :
       {std::pair{D::cdSemDesconto, "0"}, std::pair{D::cdValorFixo, "1"}, std::pair{D::cdPercentual, "1"}}) {
    t->CodigoDesconto = codigo;
    EXPECT_EQ(Classe().CodigoDesconto(t), esperado);
  }
  using M = TVozuCodigoMulta;
  for (const auto& [codigo, esperado] :
       {std::pair{M::cmValorFixo, "1"}, std::pair{M::cmPercentual, "2"}, std::pair{M::cmIsento, "3"}}) {
    t->CodigoMulta = codigo;
    EXPECT_EQ(Classe().CodigoMulta(t), esperado);
  }

  Banco(TC::cobUnicredES);
  using N = TVozuCodigoNegativacao;
  TVozuTitulo* e = Titulo();
  // Cancelling gives the same 0 as having no instruction, while the other kinds each have their
  // own code. The working-day forms are 2 for protest and 5 for negative listing.
  for (const auto& [codigo, esperado] :
       {std::pair{N::cnNenhum, "0"}, std::pair{N::cnProtestarCorrido, "1"}, std::pair{N::cnProtestarUteis, "2"},
        std::pair{N::cnNaoProtestar, "3"}, std::pair{N::cnNegativar, "4"}, std::pair{N::cnNaoNegativar, "6"},
        std::pair{N::cnCancelamento, "0"}, std::pair{N::cnNegativarUteis, "5"}}) {
    e->CodigoNegativacao = codigo;
    EXPECT_EQ(Classe().CodigoNegativacaoProtesto(e), esperado);
  }
  EXPECT_EQ(ES().DefineCodigoDesconto(D::cdPercentual), "0");
  EXPECT_EQ(ES().DefineCodigoDesconto(D::cdValorFixo), "1");
  // The amount takes part in the choice: a monthly rate with a zero amount gives 5 instead of a
  // rate code. The next two lines pass 1 and get the codes 3 and 4 of their own types.
  EXPECT_EQ(ES().DefineCodigoMoraJuros(J::cjTaxaMensal, Currency{}), "5");
  EXPECT_EQ(ES().DefineCodigoMoraJuros(J::cjValorMensal, Currency::FromDouble(1)), "3");
  EXPECT_EQ(ES().DefineCodigoMoraJuros(J::cjTaxaDiaria, Currency::FromDouble(1)), "4");
  // The pledge flag: only bank 136 with file version 85; species 31 and CC never.
  struct Caucao {
    const char* especie;
    TVozuCaracTitulo carac;
    int versao;
    const char* esperado;
  };
  // The species is compared as it stands: 31 turns the flag off, but the same number after a blank
  // does not match and still gives S. With version 84 the result is a blank, not N, because the
  // flag does not exist in that layout.
  for (const Caucao& k : {Caucao{"DM", TVozuCaracTitulo::tcCaucionada, 85, "S"},
                          Caucao{"DM", TVozuCaracTitulo::tcSimples, 85, "N"},
                          Caucao{"31", TVozuCaracTitulo::tcCaucionada, 85, "N"},
                          Caucao{"CC", TVozuCaracTitulo::tcCaucionada, 85, "N"},
                          Caucao{" 31", TVozuCaracTitulo::tcCaucionada, 85, "S"},
                          Caucao{"DM", TVozuCaracTitulo::tcCaucionada, 84, " "}}) {
    e->EspecieDoc = k.especie;
    e->CaracTitulo = k.carac;
    // The version belongs to the bank class, not to the title, so it is set again for each row
    // before the flag is read.
    Classe().LayoutVersaoArquivo = k.versao;
    EXPECT_EQ(ES().IndicadorCaucao(e), k.esperado) << k.especie << " " << k.versao;
  }
}

TEST_F(Unicred, TabelasDe091E237) {
  for (TC tipo : {TC::cobUnicredRS, TC::cobUnicredSC}) {
    // The same bank answers from two sets of tables, chosen by LayoutRemessa at the time of the
    // call. The CNAB 240 answers are checked first, then the layout is switched on the same
    // object.
    Banco(tipo, L::c240);
    EXPECT_EQ(Classe().CodigoOcorrenciaRemessa(T::toRemessaCancelarInstrucaoProtesto), "11");
    // This instruction has no code of its own in CNAB 240 and falls back to 01; in CNAB 400 it is
    // 10.
    EXPECT_EQ(Classe().CodigoOcorrenciaRemessa(T::toRemessaNaoProtestar), "01");
    EXPECT_EQ(Classe().DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 4),
              "04-Código de Movimento não permitido para a carteira");
    // A listed reason and the fallback differ in punctuation, "04-" against "02 - ". The texts are
    // compared exactly, so unifying the separators would break these expectations.
    EXPECT_EQ(Classe().DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 2), "02 - Outros Motivos");
    EXPECT_EQ(Classe().DescricaoMotivoRejeicao(T::toRetornoRegistroConfirmado, 0), "00-Ocorrencia aceita");
    EXPECT_EQ(Classe().DescricaoMotivoRejeicao(T::toRetornoLiquidado, 0), "");
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Classe().CodigoOcorrenciaRemessa(T::toRemessaCancelarInstrucaoProtesto), "19");
    EXPECT_EQ(Classe().CodigoOcorrenciaRemessa(T::toRemessaNaoProtestar), "10");
    EXPECT_EQ(Classe().CodigoOcorrenciaRemessa(T::toRemessaRegistrar), "01");
    // Reason 4 is listed in CNAB 240 but not in CNAB 400, so here it takes the fallback text.
    EXPECT_EQ(Classe().DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 4), "04 - Outros Motivos");
    EXPECT_EQ(Classe().DescricaoMotivoRejeicao(T::toRetornoBaixadoViaArquivo, 10), "10=Baixa comandada pelo cliente");
    EXPECT_EQ(Classe().DescricaoMotivoRejeicao(T::toRetornoLiquidado, 7), "07 - Outros Motivos");
    EXPECT_EQ(Classe().TipoOcorrenciaRemessaDoCodigo(1), T::toRemessaRegistrar);
    EXPECT_EQ(Classe().TipoOcorrenciaRemessaDoCodigo(22), T::toRemessaTransfCessaoCreditoIDProd10);
    EXPECT_EQ(Classe().TipoOcorrenciaDoCodigo(21), T::toRetornoAcertoControleParticipante);
    // Unknown codes become "other occurrences", and that type is written back as 02. The two
    // directions are therefore not inverses: 99 read and written again gives 02.
    EXPECT_EQ(Classe().TipoOcorrenciaDoCodigo(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(Classe().CodigoDoTipoOcorrencia(T::toRetornoLiquidado), "06");
    EXPECT_EQ(Classe().CodigoDoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02");
    EXPECT_EQ(Classe().DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02-Entrada Confirmada");
    EXPECT_EQ(Classe().DescricaoTipoOcorrencia(T::toRetornoLiquidadoEmCartorio), "15-Liquidação em Cartório");
  }
}

TEST_F(Unicred, TabelasDe136) {
  Banco(TC::cobUnicredES, L::c240);
  EXPECT_EQ(Classe().CodigoOcorrenciaRemessa(T::toRemessaCancelarInstrucaoProtestoBaixa), "25");
  // In CNAB 240 this remittance type has its own text. After the switch to CNAB 400 the same type
  // falls back to 02 and is described as a confirmed instruction.
  EXPECT_EQ(Classe().DescricaoTipoOcorrencia(T::toRemessaCancelarInstrucaoProtestoBaixa),
            "25-Sustar protesto e baixar título");
  boleto.LayoutRemessa = L::c400;
  EXPECT_EQ(Classe().CodigoOcorrenciaRemessa(T::toRemessaAlterarSeuNumero), "22");
  EXPECT_EQ(Classe().DescricaoTipoOcorrencia(T::toRemessaCancelarInstrucaoProtestoBaixa), "02-Instrução Confirmada");
  EXPECT_EQ(Classe().DescricaoTipoOcorrencia(T::toRetornoLiquidado), "06-Liquidação Normal");
  EXPECT_EQ(Classe().DescricaoTipoOcorrencia(T::toRemessaBaixar), "02-Pedido de Baixa");
  EXPECT_EQ(Classe().DescricaoTipoOcorrencia(T::toRetornoBaixaRejeitada), "02-Instrução Confirmada");
  EXPECT_EQ(Classe().TipoOcorrenciaDoCodigo(5), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(Classe().TipoOcorrenciaDoCodigo(7), T::toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor);
  EXPECT_EQ(Classe().CodigoDoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(Classe().TipoOcorrenciaRemessaDoCodigo(26), T::toRemessaProtestoAutomatico);
  // An unlisted remittance code is read as a registration, whereas an unlisted return code, such
  // as 5 above, becomes "other occurrences".
  EXPECT_EQ(Classe().TipoOcorrenciaRemessaDoCodigo(3), T::toRemessaRegistrar);
  // Settlement and refusal must give the same text, so for this bank the reason does not depend on
  // the occurrence. An unlisted reason keeps no trace of its number: 3 gives XX.
  for (T tipo : {T::toRetornoLiquidado, T::toRetornoRegistroRecusado}) {
    EXPECT_EQ(Classe().DescricaoMotivoRejeicao(tipo, 3), "XX – Evento Não Mapeado");
    EXPECT_EQ(Classe().DescricaoMotivoRejeicao(tipo, 9), "09 – Protestar");
  }
  EXPECT_EQ(ES().DescricaoCanalLiquidacao(333), "333 Pix");
  EXPECT_EQ(ES().DescricaoCanalLiquidacao(999), "");
  EXPECT_EQ(ES().DescricaoComplementoOcorrencia("00"), "00 - Sem Complemento a informar");
  // An unlisted complement gives an empty text, but one that is not a number, as in the last
  // check, throws. Callers have to tell the two apart.
  EXPECT_EQ(ES().DescricaoComplementoOcorrencia("03"), "");
  EXPECT_EQ(ES().DescricaoComplementoOcorrencia("48"), "48 - CEP Inválido");
  EXPECT_NE(Mensagem([&] { ES().DescricaoComplementoOcorrencia("A1"); }), "(nada lançado)");
}

TEST_F(Unicred, Remessa400De091) {
  Banco(TC::cobUnicredRS);
  TVozuTitulo* t = Titulo();
  t->ValorMoraJuros = 1.5;
  t->ValorAbatimento = Currency::FromDouble(2);
  // A message makes this bank write a record of its own after the title's detail: header, detail,
  // message and trailer are the four expected below.
  t->Mensagem = {"primeira", "segunda"};
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(Pos(r[0], 77, 94), "091UNICRED        ");
  EXPECT_EQ(Pos(r[0], 108, 110), "113");
  const std::string& d = r[1];
  ASSERT_EQ(d.size(), 400u);
  struct Campo {
    int de, ate;
    const char* texto;
  };
  // Some fields are built from several values: 25 to 37 is agency 00101 and account with digit
  // 12345678, and 193 to 205 is the number with its digit, 00000001237, followed by 00. Amounts
  // are in cents, so interest of 1.5 is 0000000000150. Names come out in capitals and padded to
  // their width.
  for (const Campo& k : {Campo{1, 1, "1"}, Campo{2, 6, "00101"}, Campo{7, 7, "0"}, Campo{8, 19, "000001234567"},
                         Campo{20, 21, "80"}, Campo{22, 24, "009"}, Campo{25, 37, "0010112345678"},
                         Campo{38, 62, "SEU1                     "}, Campo{63, 67, "09100"},
                         Campo{68, 82, "000000000001237"}, Campo{83, 93, "00000000000"}, Campo{106, 106, "0"},
                         Campo{109, 110, "01"}, Campo{111, 120, "NF10      "}, Campo{121, 126, "010324"},
                         Campo{127, 139, "0000000015000"}, Campo{140, 150, "00000000000"}, Campo{151, 156, "200224"},
                         Campo{161, 173, "0000000000150"}, Campo{174, 179, "000000"},
                         Campo{193, 205, "0000000123700"}, Campo{206, 218, "0000000000200"}, Campo{219, 220, "01"},
                         Campo{221, 234, "00012345678909"}, Campo{235, 274, "PAGADOR VERO                            "},
                         Campo{315, 326, "CENTRO      "}, Campo{327, 334, "13010-00"}, Campo{355, 356, "SP"},
                         Campo{395, 400, "000002"}})
    EXPECT_EQ(Pos(d, k.de, k.ate), k.texto) << k.de;
  // The message record keeps 400 positions, its nosso número widened to 11.
  ASSERT_EQ(r[2].size(), 400u);
  EXPECT_EQ(Pos(r[2], 1, 1), "2");
  EXPECT_EQ(Pos(r[2], 383, 400), "000000001237" "000003");
}

// The bank issuing the number: zeros in the remittance, the title's number in the free field.
TEST_F(Unicred, Remessa400De091ComBancoEmitindo) {
  Banco(TC::cobUnicredRS);
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  TVozuTitulo* t = Titulo();
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[1], 68, 82), "000000000000000");
  EXPECT_EQ(Pos(r[1], 193, 203), "00000000000");
  // The first 14 characters are agency and account, so the rest is the number with its digit,
  // which the barcode still needs.
  EXPECT_EQ(Classe().ComporCampoLivre(t).substr(14), "00000001237");
}

TEST_F(Unicred, Remessa400De136) {
  Banco(TC::cobUnicredES);
  TVozuTitulo* t = Titulo();
  // The fine is written as an amount even though it is given as a percentage: 2 % of 150 is 3.00,
  // the 0000000300 at 95 to 104.
  t->PercentualMulta = 2;
  t->CodigoMulta = TVozuCodigoMulta::cmValorFixo;
  // The rebate is expected as zeros here because the title is being registered. The second title
  // has the same amount with the occurrence that grants a rebate, and there 0000000000200 is
  // written.
  t->ValorAbatimento = Currency::FromDouble(2);
  // The two discount dates stand on either side of a limit: the last day of 1999 is written as
  // 000000, the first day of 2000 as 010100.
  t->DataDesconto = EncodeDate(1999, 12, 31);
  t->Mensagem = {"primeira", "segunda"};
  TVozuTitulo* fixo = Titulo("124");
  fixo->PercentualMulta = 3.5;
  // With this flag the 3.5 is already an amount, so 0000000350 is expected and no percentage of
  // 150 is taken. It also overrides the percentage type set on the next line.
  fixo->MultaValorFixo = true;
  fixo->CodigoMulta = TVozuCodigoMulta::cmPercentual;
  fixo->DataDesconto = EncodeDate(2000, 1, 1);
  fixo->SetDataProtesto(EncodeDate(2024, 3, 11));
  fixo->SetDiasDeProtesto(10);
  fixo->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarUteis;
  fixo->OcorrenciaOriginal()->Tipo = T::toRemessaConcederAbatimento;
  fixo->ValorAbatimento = Currency::FromDouble(2);
  Classe().LayoutVersaoLote = 944;
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);  // no message record
  EXPECT_EQ(Pos(r[0], 77, 94), "136UNICRED        ");
  // The header shows the short name, but the class must keep its full one after generation, since
  // the same object serves later calls.
  EXPECT_EQ(Classe().Nome, "UNICRED DO BRASIL");
  struct Campo {
    int linha, de, ate;
    const char* texto;
  };
  // At 111 to 120 this bank carries SeuNumero, where 091 writes NumeroDocumento. The protest part
  // at 158 to 160 is the kind and two digits of days: 2 and 10 for the second title, 3 and 00 for
  // the first, which asks for none.
  for (const Campo& k : {Campo{1, 2, 24, "00101" "0" "000001234567" "8" "0" "009"}, Campo{1, 25, 37, "0000000000000"},
                         Campo{1, 63, 67, "13600"}, Campo{1, 93, 110, "0" "1" "0000000300" "5" "N" "N" " " "01"},
                         Campo{1, 111, 120, "SEU1      "}, Campo{1, 140, 160, "0000000000" "0" "200224" "0" "3" "00"},
                         Campo{1, 174, 179, "000000"}, Campo{1, 193, 205, "00000001236" "00"},
                         Campo{1, 206, 218, "0000000000000"}, Campo{1, 395, 400, "000002"},
                         Campo{2, 94, 104, "1" "0000000350"}, Campo{2, 109, 110, "04"},
                         Campo{2, 157, 160, "0" "2" "10"}, Campo{2, 174, 179, "010100"},
                         Campo{2, 206, 218, "0000000000200"}, Campo{2, 395, 400, "000003"}})
    EXPECT_EQ(Pos(r[static_cast<size_t>(k.linha)], k.de, k.ate), k.texto) << k.linha << ":" << k.de;
  // Generating the file rewrites the type on the title itself, from percentage to fixed value, so
  // code that reads the title afterwards sees the changed one.
  EXPECT_EQ(fixo->CodigoMulta, TVozuCodigoMulta::cmValorFixo);
}

TEST_F(Unicred, Remessa400De237) {
  Banco(TC::cobUnicredSC);
  TVozuTitulo* t = Titulo("123", "109");
  t->PercentualMulta = 2;
  // The trailing blank must not prevent the match: DM gives 01 at 148 to 149. The second title's
  // XY is in no table and is copied as it is.
  t->EspecieDoc = "DM ";
  t->Mensagem = {"uma linha bem longa", "segunda"};
  TVozuTitulo* u = Titulo("124");
  u->EspecieDoc = "XY";
  const std::vector<std::string> r = Remessa();
  // Header, first detail, its message record, second detail and trailer. The second title is
  // therefore record 3 and carries the sequence number 000004.
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(Pos(r[0], 77, 94), "237BRADESCO       ");
  EXPECT_EQ(Pos(r[0], 108, 110), " MX");
  struct Campo {
    int linha, de, ate;
    const char* texto;
  };
  // The fine stays a percentage at this bank: 2 followed by 0200 at 66 to 70, and zeros for the
  // title without one. Carteira 109 is reduced to 009, and the message is cut to twelve capitals.
  for (const Campo& k : {Campo{1, 1, 37, "1" "                   " "0" "009" "0" "0101" "1234567" "8"},
                         Campo{1, 63, 93, "000" "2" "0200" "00000000123" "9" "0000000000" "2"},
                         Campo{1, 106, 110, "2  01"}, Campo{1, 140, 150, "00000000" "01" "N"},
                         Campo{1, 315, 326, "UMA LINHA BE"}, Campo{1, 327, 334, "13010-00"},
                         Campo{1, 335, 354, "CENTRO              "}, Campo{1, 355, 362, "CAMPINAS"},
                         Campo{1, 393, 400, "SP000002"}, Campo{2, 1, 1, "2"}, Campo{3, 66, 70, "00000"},
                         Campo{3, 148, 149, "XY"}, Campo{3, 395, 400, "000004"}})
    EXPECT_EQ(Pos(r[static_cast<size_t>(k.linha)], k.de, k.ate), k.texto) << k.linha << ":" << k.de;
  // The free field takes the title's carteira.
  EXPECT_EQ(Classe().ComporCampoLivre(t).substr(4, 2), "09");
}

TEST_F(Unicred, Remessa240De091) {
  Banco(TC::cobUnicredRS, L::c240);
  TVozuTitulo* t = Titulo();
  // The discount has an amount but no date, so its code and date are zeros at 142 to 150 while the
  // 500 cents are still written after them.
  t->ValorDesconto = Currency::FromDouble(5);
  TVozuTitulo* multa = Titulo("124");
  multa->PercentualMulta = 2;
  multa->CodigoMulta = TVozuCodigoMulta::cmValorFixo;
  // Five days appear as 105 at 221 to 223, the kind followed by two digits; the title without days
  // has 300.
  multa->SetDiasDeProtesto(5);
  const std::vector<std::string> r = Remessa();
  // Header pair, P Q, P Q R, trailer pair.
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(Pos(r[0], 59, 72), "00000000012345");
  EXPECT_EQ(Pos(r[1], 60, 73), "00000000012345");
  struct Campo {
    int linha, de, ate;
    const char* texto;
  };
  // Only the title with a fine gets an R record, but three numbers are reserved per title: the
  // first uses 1 and 2, and the second starts at 4.
  for (const Campo& k : {Campo{2, 1, 17, "09100013" "00001" "P 01"}, Campo{2, 18, 37, "00101" "0" "000001234567" "8" "0"},
                         Campo{2, 38, 62, "00000001237" "        " "00" "    "}, Campo{2, 107, 109, "N N"},
                         Campo{2, 118, 118, "5"}, Campo{2, 127, 150, "000000000000000" "0" "00000000"},
                         Campo{2, 151, 165, "000000000000500"}, Campo{2, 221, 240, "3" "00" "    " "09" "0000000000 "}, Campo{4, 221, 223, "105"},
                         Campo{3, 9, 14, "00002Q"}, Campo{3, 18, 33, "1000012345678909"}, Campo{3, 154, 169, "0" "000000000000000"},
                         Campo{4, 9, 14, "00004P"}, Campo{5, 9, 14, "00005Q"},
                         Campo{6, 9, 17, "00006R 01"}, Campo{6, 66, 66, "1"}, Campo{6, 75, 89, "000000000000300"}})
    EXPECT_EQ(Pos(r[static_cast<size_t>(k.linha)], k.de, k.ate), k.texto) << k.linha << ":" << k.de;
  for (const std::string& l : r) EXPECT_EQ(l.size(), 240u);
  // The trailers count three records per title, as the numbers are kept.
  EXPECT_EQ(Pos(r[7], 18, 23), "000008");
  // Two titles at three records plus the two lot records make the 8 of the lot trailer; the file's
  // own header and trailer bring it to 10, although nine records are written.
  EXPECT_EQ(Pos(r[8], 24, 29), "000010");
}

TEST_F(Unicred, Remessa240De136) {
  Banco(TC::cobUnicredES, L::c240);
  boleto.Cedente()->UF = "SC";
  // Two digits in one property: generation keeps the first as the account digit, the 1 at 73 of
  // the lot header, and stores the second in DigitoVerificadorAgenciaConta, read back below.
  boleto.Cedente()->ContaDigito = "12";
  TVozuTitulo* t = Titulo();
  // Fourteen characters for a field of 15: the first ten are kept and aligned to the right, so
  // 1234567890 follows five blanks.
  t->NumeroDocumento = "12345678901234";
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnNegativar;
  t->SetDiasDeNegativacao(15);
  t->CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
  // The exemption wins over the amount: 127 to 141 must be zeros although 3 is set.
  t->ValorMoraJuros = 3;
  t->CaracTitulo = TVozuCaracTitulo::tcCaucionada;
  t->PercentualMulta = 2;
  t->CodigoMulta = TVozuCodigoMulta::cmValorFixo;
  // Lot version 944 is still written as 044 at 14 to 16. The file header is expected with the
  // short name UNICRED, while the short-document test, which leaves the version at 44, expects the
  // full name.
  Classe().LayoutVersaoLote = 944;
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(boleto.Cedente()->DigitoVerificadorAgenciaConta, "2");
  struct Campo {
    int linha, de, ate;
    const char* texto;
  };
  // Among the fields are the pledge flag S at 108, and 415 at 221 to 223, which is the
  // negative-listing code 4 with its 15 days. The fine of 2 % of 150 is the 300 of the R record.
  for (const Campo& k : {Campo{0, 1, 18, "13600000         2"}, Campo{0, 53, 72, "00101" "0" "00000000012345"},
                         Campo{0, 103, 110, "UNICRED "}, Campo{0, 143, 143, "1"}, Campo{0, 158, 191, "000005" "085" "00000" "000" "REMESSA-PRODUCAO "},
                         Campo{1, 1, 17, "13600011R01  044 "}, Campo{1, 54, 73, "00101" "0" "0000001234567" "1"},
                         Campo{1, 184, 191, "00000005"}, Campo{1, 200, 209, "0000000000"},
                         Campo{2, 63, 77, "     1234567890"}, Campo{2, 108, 109, "SN"},
                         Campo{2, 127, 141, "000000000000000"}, Campo{2, 221, 223, "415"},
                         Campo{4, 75, 89, "000000000000300"}})
    EXPECT_EQ(Pos(r[static_cast<size_t>(k.linha)], k.de, k.ate), k.texto) << k.linha << ":" << k.de;
  for (const std::string& l : r) EXPECT_EQ(l.size(), 240u);
}

TEST_F(Unicred, Remessa240De136DocumentoCurtoEmSC) {
  Banco(TC::cobUnicredES, L::c240);
  boleto.Cedente()->UF = "SC";
  Titulo()->NumeroDocumento = "ABC";
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(Pos(r[2], 63, 77), "            ABC");
  EXPECT_EQ(Pos(r[0], 103, 120), "UNICRED DO BRASIL ");
  EXPECT_EQ(Pos(r[1], 14, 16), "044");
}

TEST_F(Unicred, Remessa240De136SemDiasRecusa) {
  struct Caso {
    TVozuCodigoNegativacao codigo;
    const char* mensagem;
  };
  for (const Caso& k : {Caso{TVozuCodigoNegativacao::cnProtestarUteis, "Informar a propriedade DiasDeProtesto !"},
                        Caso{TVozuCodigoNegativacao::cnNegativarUteis, "Informar a propriedade DiasDeNegativacao !"}}) {
    // The title refused in the first pass stays in the list and would be generated again, so
    // without this the second pass could report the first message.
    boleto.ListadeBoletos()->Clear();
    Banco(TC::cobUnicredES, L::c240);
    Titulo()->CodigoNegativacao = k.codigo;
    EXPECT_EQ(Mensagem([&] { Remessa(); }), k.mensagem);
  }
}

// Starts from 400 blanks and overwrites fields at 1-based positions, so whatever a test does not
// name stays blank. A text must end by position 400: one that runs over the end lengthens the
// record.
std::string Linha400(std::initializer_list<std::pair<int, std::string>> campos) {
  std::string l(400, ' ');
  for (const auto& [de, texto] : campos) l.replace(static_cast<size_t>(de - 1), texto.size(), texto);
  return l;
}

TEST_F(Unicred, Retorno400De136) {
  Banco(TC::cobUnicredES);
  const std::string header = Linha400({{1, "02RETORNO01COBRANCA"}, {47, "CEDENTE VERO"}, {77, "136"},
                                       {95, "050324"}, {101, "0000042"}, {108, "00000000012345"}, {395, "000001"}});
  // Builds a settlement-style detail in which the occurrence, its origin and the reasons vary. The
  // reasons must be eight characters, four pairs at 319 to 326, or the origin would miss its place
  // at 327.
  auto detalhe = [](const std::string& ocorrencia, const std::string& origem, const std::string& motivos) {
    return Linha400({{1, "102" "12345678000195" "0101" "0" "01234567" "8"}, {46, "00000000001236789"},
                     {109, ocorrencia + "050324" "NF10      "}, {147, "010324" "0000000015000" "091" "0101"},
                     {176, "060324" "0000250"}, {228, "0000000000200" "0000000000100" "0000000014900" "0000000000050"},
                     {280, "SEU1"}, {306, "0000000015000"}, {319, motivos + origem}});
  };
  // Both details have occurrence 06 and differ in origin. Origin 00 is read as a settlement, while
  // 02 turns the same code into a write-off, checked on the second title below.
  std::istringstream entrada(header + "\r\n" + detalhe("06", "00", "  01  00") + "\r\n" +
                             detalhe("06", "02", "        ") + "\r\n" + Linha400({{1, "9"}}) + "\r\n");
  boleto.LerRetorno(entrada);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  // The eight characters are read in pairs and blank pairs become 00. Just the pair that is not
  // zero gets a description, so the two lists differ in length and cannot be matched by index.
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"00", "01", "00", "00"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"01 - Código do Banco Inválido"}));
  // 16 characters without the complete reading, stored at the reading's 17.
  EXPECT_EQ(t->GetNossoNumero(), "00000000000123678");
  EXPECT_EQ(t->NumeroDocumento, "NF10      ");
  EXPECT_EQ(t->SeuNumero.substr(0, 4), "SEU1");
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(150));
  EXPECT_EQ(t->ValorPago, Currency::FromDouble(149));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(150));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(t->Liquidacao()->Banco, 91);
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032024");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "01032024");
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(1)->OcorrenciaOriginal()->Tipo, T::toRemessaBaixar);
  // Reading widens this size for the longer number in the file. It belongs to the shared bank
  // class, so it must return to 10 or later numbers and barcodes would be built with the wrong
  // width.
  EXPECT_EQ(Classe().TamanhoMaximoNossoNum, 10);

  // Read complete, the nosso número keeps its 17 characters.
  boleto.LerNossoNumeroCompleto = true;
  std::istringstream completo(header + "\r\n" + detalhe("06", "00", "        ") + "\r\n" + Linha400({{1, "9"}}) + "\r\n");
  boleto.LerRetorno(completo);
  // The title is again at index 0, so a new reading replaces the titles of the one before.
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetNossoNumero(), "00000000001236789");
  // A reason that is no number stops the reading.
  std::istringstream motivo(header + "\r\n" + detalhe("06", "00", "A1      ") + "\r\n" + Linha400({{1, "9"}}) + "\r\n");
  EXPECT_NE(Mensagem([&] { boleto.LerRetorno(motivo); }), "(nada lançado)");
  // The size must be restored on the failing path too, after the exception has left the reader
  // halfway through a detail.
  EXPECT_EQ(Classe().TamanhoMaximoNossoNum, 10);

  // A company code other than the assignor's is refused; the size comes back.
  boleto.Cedente()->CodigoCedente = "999";
  std::istringstream outra(header + "\r\n" + detalhe("06", "00", "        ") + "\r\n" + Linha400({{1, "9"}}) + "\r\n");
  EXPECT_EQ(Mensagem([&] { boleto.LerRetorno(outra); }), "Código da Empresa do arquivo inválido");
  EXPECT_EQ(Classe().TamanhoMaximoNossoNum, 10);
}

TEST_F(Unicred, Retorno240De136) {
  Banco(TC::cobUnicredES, L::c240);
  auto linha = [](std::initializer_list<std::pair<int, std::string>> campos) {
    std::string l(240, ' ');
    for (const auto& [de, texto] : campos) l.replace(static_cast<size_t>(de - 1), texto.size(), texto);
    return l;
  };
  // The assignor block at 53 repeats agency and company code as set by Banco, and the 2 at 143
  // marks a return file. File number 42 ends this block of fields at 163.
  const std::string header = linha({{1, "13600000"}, {18, "2" "12345678000195"}, {53, "00101" "0" "00000000012345"},
                                    {73, "CEDENTE VERO"}, {143, "2" "05032024" "120000" "000042"}});
  const std::string lote = linha({{1, "13600011T01"}});
  // The T record brings number, document, due date, value and reasons; the U record after it adds
  // amounts, channel and dates. The pair must end up as one title, hence the count of 1 below.
  const std::string t = linha({{1, "13600013" "00001" "T 06"}, {39, "0000000000000001236"}, {59, "SEU-DOC-1234567"},
                               {74, "01032024" "000000000015000"}, {214, "00000000"}});
  const std::string u = linha({{1, "13600013" "00002" "U 06"}, {78, "000000000015000"}, {108, "333"},
                               {138, "05032024" "06032024"}});
  std::istringstream entrada(header + "\r\n" + lote + "\r\n" + t + "\r\n" + u + "\r\n" + linha({{1, "13600015"}}) +
                             "\r\n" + linha({{1, "13699999"}}) + "\r\n");
  boleto.LerRetorno(entrada);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* titulo = boleto.ListadeBoletos()->GetObject(0);
  // The number keeps the 19 characters found at 39 to 57, well beyond the bank's usual ten, which
  // is why the size is checked again at the end.
  EXPECT_EQ(titulo->GetNossoNumero(), "0000000000000001236");
  EXPECT_EQ(titulo->SeuNumero, "SEU-DOC-1234567");
  EXPECT_EQ(titulo->NumeroDocumento, "SEU-DOC-1234567");
  // Here the eight characters stay together as one reason with an empty description, unlike CNAB
  // 400, where they are split into pairs and zeros are left undescribed.
  EXPECT_EQ(titulo->MotivoRejeicaoComando, (std::vector<std::string>{"00000000"}));
  EXPECT_EQ(titulo->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{""}));
  EXPECT_EQ(titulo->CodigoLiquidacao, "333");
  EXPECT_EQ(titulo->CodigoLiquidacaoDescricao, "333 Pix");
  EXPECT_EQ(Classe().TamanhoMaximoNossoNum, 10);
}

}  // namespace
}  // namespace vero::boleto::teste
