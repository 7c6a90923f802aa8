// Banco Sofisa's three layouts: under bank 033, under its own 637, and
// collected through Itaú. Check digits recomputed from their rules, the
// barcodes field by field and judged by the validator, the CNAB 400 records
// position by position, returns read field by field with their reasons,
// the refusals, and the occurrence tables both ways.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TC = TVozuTipoCobranca;
using vero::foundation::OnlyNumber;

// Pads on the right with blanks, counting bytes: Texto("DOC1", 10) is DOC1 and six blanks. An
// accented letter in UTF-8 would count as two and come out one column short, so the expected texts
// given to it are plain ASCII.
std::string Texto(const std::string& s, int largura) { return s + Brancos(largura - static_cast<int>(s.size())); }

// Google Test builds a new fixture for each test, so settings such as LayoutRemessa or
// LeCedenteRetorno never leak from one test to the next. Inside a test they do persist: loops over
// cases empty the list of titles themselves and set the assignor again where a round needs it.
class Sofisa : public ::testing::Test {
 protected:
  void Banco(TC tipo) {
    boleto.Banco()->SetTipoCobranca(tipo);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF("12345678000195");
    c->CodigoTransmissao = "12345678901234567890";
    // The Itaú pair is chosen so that its digit agrees with the ContaDigito below: modulo 10 over
    // 0057 72192 sums 4 + 9 + 2 + 2 + 5 + 7 + 1 = 30, which gives 0. Changing the branch or the
    // account alone breaks that match and the barcode expected in the Itaú test.
    c->SetAgencia(tipo == TC::cobBancoSofisaItau ? "0057" : "0001");
    c->AgenciaDigito = "9";
    c->SetConta(tipo == TC::cobBancoSofisaItau ? "72192" : "12345");
    c->ContaDigito = "0";
    c->CodigoCedente = "1234567";
  }
  // The sample title falls due on 1 March 2025 and is worth 300.00, as the expected records show;
  // the fine date below is one day after that. CPF, CEP and document number carry punctuation on
  // purpose, so that the records prove which fields are stripped to digits and which keep it:
  // DOC-1 leaves as DOC1 under 033 and as DOC-1 under 637.
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    TVozuTitulo* t = TituloTeste(boleto, carteira, nossoNumero);
    t->NumeroDocumento = "DOC-1";
    t->SeuNumero = "SEU1";
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->PercentualMulta = 2;
    t->DataMulta = EncodeDate(2025, 3, 2);
    t->ValorMoraJuros = 0.15;
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Jose da Silva";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->Bairro = "Centro";
    s->CEP = "29000-000";
    s->Cidade = "Vitoria";
    s->UF = "ES";
    return t;
  }
  // Writes to memory and splits the text into records, so r[0] is the header and the last element
  // the trailer. It forces the CNAB 400 layout and leaves it set, so a test of the 240 refusal
  // must set its layout itself and call GerarRemessaStream directly. Generating can also change
  // the titles, as the protest test shows.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.LayoutRemessa = L::c400;
    boleto.NomeArqRemessa = "sofisa.rem";
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.GerarRemessaStream(1, saida);
    return Linhas(saida.str());
  }
  // Turns a refusal into a string to compare. A call that doesn't throw gives "sem erro", so a
  // missing exception fails the comparison and shows up as such; anything not derived from
  // std::exception passes through and fails the test.
  std::string Mensagem(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "sem erro";
  }
  // Reads through the public entry point, with CR LF after each record as in a bank file. Tests
  // that call this several times look at object 0 after each read, so they count on LerRetorno
  // starting from an empty list; title pointers taken before a read must be fetched again after
  // it.
  void Ler(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    std::istringstream in(texto);
    boleto.LerRetorno(in);
  }
  // Asked for at each use instead of being kept, so that a call after SetTipoCobranca speaks to
  // the class of the type now chosen.
  TVozuBancoClass* B() { return boleto.Banco()->BancoClass(); }
  TVidoZizave boleto;
};

// The header every Sofisa layout writes.
void ConfereHeader(const std::string& h) {
  // Each entry is start, width and expected text, counted from 1. The nine fields run from 1 to
  // 400 without a gap, so a field that grows or shifts cannot go unnoticed. Position 77 holds 637
  // even when the component's own number is 033 or 341.
  ConferePosicoes(h, 400,
                  {{1, 11, "01REMESSA01"},
                   {12, 15, Texto("COBRANCA", 15)},
                   {27, 20, "12345678901234567890"},
                   {47, 30, Texto("CEDENTE DE TESTE", 30)},
                   {77, 3, "637"},
                   {80, 15, "BANCO SOFISA SA"},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 294, Brancos(294)},
                   {395, 6, "000001"}},
                  "header");
}

// ---- under bank 033 ----

TEST_F(Sofisa, SantanderIdentidadeECamposImpressos) {
  Banco(TC::cobBancoSofisaSantander);
  EXPECT_EQ(boleto.Banco()->Numero(), 33);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banco Sofisa");
  EXPECT_EQ(boleto.Banco()->NumeroCorrespondente(), 637);
  EXPECT_EQ(InfoTipoCobranca(TC::cobBancoSofisaSantander).Classe, "TVozuBancoSofisaSantander");
  TVozuTitulo* t = Titulo("5", "123");
  // The carteira is filled with zeros to four places under this layout; the own layout fills to
  // three.
  EXPECT_EQ(t->Carteira(), "0005");
  // 3x2 + 2x3 + 1x4 = 16, 16 mod 11 = 5, digit 6.
  EXPECT_EQ(B()->DigitoNossoNumero(t), "6");
  // Formatting the number rewrites the title's carteira: 0005 before the call, 0102 after it. The
  // two checks on Carteira() must therefore stay on either side of this line.
  EXPECT_EQ(B()->FormataNossoNumero(t), "000000000123 6");
  EXPECT_EQ(t->Carteira(), "0102");
  EXPECT_EQ(B()->FormataCodigoCedente(t), "0001-9/1234567");
  // Without a branch digit the printed code loses the whole branch part, not just the digit, and
  // the assignor code stands alone.
  boleto.Cedente()->AgenciaDigito.clear();
  EXPECT_EQ(B()->FormataCodigoCedente(t), "1234567");
}

TEST_F(Sofisa, SantanderCodigoDeBarras) {
  Banco(TC::cobBancoSofisaSantander);
  boleto.Cedente()->Modalidade = "101";
  TVozuTitulo* t = Titulo("101", "123");
  const std::string barras = B()->ComporCodigoBarras(t);
  // Stops the test here if the length is wrong, since the substr calls below would throw on a
  // short string.
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), "0339");
  // The due date factor restarted at 1000 on 22 February 2025; 1 March is seven days later, hence
  // 1007. The ten digits after it are the value in cents, 30000 for 300.00.
  EXPECT_EQ(barras.substr(5, 4), "1007");
  EXPECT_EQ(barras.substr(9, 10), "0000030000");
  // The free field has to fill 25 places: the fixed 9, seven of assignor code, thirteen of number
  // with its check digit (123 and 6 give 0000000001236), a zero and three of carteira, so 1 + 7 +
  // 13 + 1 + 3.
  EXPECT_EQ(barras.substr(19, 25), "9" "1234567" "0000000001236" "0" "101");
  // Index 4 is the general check digit, calculated over the other 43 places. That is why the field
  // checks above jump from 0-3 to 5.
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  EXPECT_EQ(JulgarBoletos({barras, B()->ComporLinhaDigitavel(barras, t)}), (std::vector<std::string>{"ok", "ok"}));
}

TEST_F(Sofisa, SantanderDetalhePosicaoAPosicao) {
  Banco(TC::cobBancoSofisaSantander);
  Titulo("102", "123");
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 3u);
  ConfereHeader(r[0]);
  // The entries cover all 400 positions. Amounts have no separator: the fine of 2 percent is
  // written with four decimals as 20000, the interest of 0.15 in cents as 15. The CPF loses its
  // punctuation and is filled to 14 places, and with no guarantor set position 352 takes the
  // assignor's name.
  ConferePosicoes(r[1], 400,
                  {{1, 1, "1"},
                   {2, 2, "02"},
                   {4, 14, "12345678000195"},
                   {18, 20, "12345678901234567890"},
                   {38, 25, Texto("SEU1", 25)},
                   {63, 11, Zeros(11)},
                   {74, 12, "000000000123"},
                   {86, 1, "6"},
                   {87, 3, Brancos(3)},
                   {90, 1, "2"},
                   {91, 13, "0000000020000"},
                   {104, 2, "01"},
                   {106, 2, Brancos(2)},
                   {108, 1, "5"},
                   {109, 2, "01"},
                   {111, 10, Texto("DOC1", 10)},
                   {121, 6, "010325"},
                   {127, 13, "0000000030000"},
                   {140, 3, "033"},
                   {143, 5, "00019"},
                   {148, 2, "01"},
                   {150, 1, "N"},
                   {151, 6, "200225"},
                   {157, 4, "0000"},
                   {161, 13, "0000000000015"},
                   {174, 6, "000000"},
                   {180, 39, Zeros(39)},
                   {219, 2, "01"},
                   {221, 14, "00012345678909"},
                   {235, 30, Texto("JOSE DA SILVA", 30)},
                   {265, 10, Brancos(10)},
                   {275, 40, Texto("RUA A 10", 40)},
                   {315, 12, Texto("CENTRO", 12)},
                   {327, 8, "29000000"},
                   {335, 15, Texto("VITORIA", 15)},
                   {350, 2, "ES"},
                   {352, 30, Texto("CEDENTE DE TESTE", 30)},
                   {382, 10, Brancos(10)},
                   {392, 2, "00"},
                   {394, 1, "0"},
                   {395, 6, "000002"}},
                  "detalhe");
  // One place for the type, 393 blanks and six for the sequence make 400. The sequence counts the
  // header too, so a file with one title ends at 3.
  EXPECT_EQ(r[2], "9" + Brancos(393) + "000003");
}

TEST_F(Sofisa, SantanderCarteiraEAgenciaCobradora) {
  struct Caso {
    const char* carteira;
    const char* codigo;
    const char* agencia;
  };
  // Carteira 12 keeps its code as stored, cut to the one position.
  for (const Caso& c : {Caso{"101", "4", "00000"}, Caso{"102", "5", "00019"}, Caso{"201", "6", "00000"},
                        Caso{"4", "4", "00000"}, Caso{"12", "1", "00000"}}) {
    TVidoZizave outro;
    // Without this the titles of earlier rounds would stay in the list and r[1] would still be the
    // record of the first case.
    boleto.ListadeBoletos()->Clear();
    Banco(TC::cobBancoSofisaSantander);
    Titulo(c.carteira, "1");
    const std::vector<std::string> r = Remessa();
    ASSERT_EQ(r[1].size(), 400u) << c.carteira;
    // Pos takes first and last position, both included, unlike the start and width of
    // ConferePosicoes. Only carteira 102, code 5, sends the collecting branch: 0001 with its digit
    // 9 gives 00019, while the other cases send zeros.
    EXPECT_EQ(Pos(r[1], 108, 108), c.codigo) << c.carteira;
    EXPECT_EQ(Pos(r[1], 143, 147), c.agencia) << c.carteira;
  }
}

TEST_F(Sofisa, SantanderProtestoInstrucoesNFeEMensagem) {
  Banco(TC::cobBancoSofisaSantander);
  TVozuTitulo* t = Titulo("101", "1");
  t->Instrucao2 = "03";
  // Five days after the due date. Protest takes over both instructions: 06 goes to the first, the
  // 03 given above is replaced by 00, and 392 receives the 05 days. The title itself is changed,
  // not just the record.
  t->SetDataProtesto(EncodeDate(2025, 3, 6));
  // Seven lines against room for five: the columns start at 3, 72, 141, 210 and 279, the last ends
  // at 347, and blanks fill the rest up to the sequence at 395.
  for (int i = 1; i <= 7; ++i) t->Mensagem.push_back("linha " + std::to_string(i));
  TVozuTitulo* t2 = Titulo("101", "2");
  // The invoice key goes after position 400 and makes this record 444 long; the sequence number
  // stays at 395, in front of the key.
  t2->CriarNFeNaLista()->ChaveNFe = std::string(44, '7');
  t2->Mensagem = {"um", "dois"};
  const std::vector<std::string> r = Remessa();
  // Header, title, message, title, message, trailer. Message records take a sequence number of
  // their own, so the second title is number 4.
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(Pos(r[1], 157, 160), "0600");
  EXPECT_EQ(Pos(r[1], 392, 393), "05");
  EXPECT_EQ(t->Instrucao1, "06");
  EXPECT_EQ(t->Instrucao2, "00");
  // Five lines of 69, the sixth and seventh left out.
  ConferePosicoes(r[2], 400,
                  {{1, 2, "20"},
                   {3, 69, Texto("LINHA 1", 69)},
                   {279, 69, Texto("LINHA 5", 69)},
                   {348, 47, Brancos(47)},
                   {395, 6, "000003"}},
                  "mensagem");
  EXPECT_EQ(r[3].size(), 444u);
  EXPECT_EQ(Pos(r[3], 395, 444), "000004" + std::string(44, '7'));
  // Two lines used leave three empty ones, 3 x 69 = 207 blanks from 141.
  ConferePosicoes(r[4], 400, {{3, 69, Texto("UM", 69)}, {72, 69, Texto("DOIS", 69)}, {141, 207, Brancos(207)},
                              {395, 6, "000005"}},
                  "mensagem 2");
  EXPECT_EQ(Pos(r[5], 395, 400), "000006");
}

// A return under 033 or 637: header, one detail, trailer.
std::vector<std::string> Retorno(const std::string& banco, bool sofisa, const std::string& motivos) {
  // The records start blank and Por writes over them from a position counted from 1, so a later
  // Por on the same place wins. Tests rely on this to swap the occurrence at 109 without touching
  // the date at 111.
  std::string h(400, ' '), d(400, ' '), f(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 47, "CEDENTE DO ARQUIVO");
  Por(h, 77, banco);
  Por(h, 95, "050325");
  Por(h, 109, "00042");
  Por(h, 395, "000001");
  Por(d, 1, "102");
  Por(d, 4, "12345678000195");
  Por(d, 38, "  SEU1");
  // The own layout carries ten digits of number and the check digit 3 in these eleven places;
  // under 033 all eleven are number. The correspondent's number below is likewise 13 wide for the
  // own layout and 12 under 033, and with 13 it ends right before the carteira at 108.
  Por(d, 63, sofisa ? "00000001233" : "00000000123");
  Por(d, 95, sofisa ? "CORRESP123456" : "CORRESP12345");
  Por(d, 108, "5");
  // Occurrence 03 and its date, 5 March 2025. Further down, 147 joins the due date and 13 digits
  // of value, and 169 joins the branch with its digit, the kind of document 01 and a charge of
  // 2.50.
  Por(d, 109, "03050325");
  Por(d, 117, "DOC1");
  Por(d, 147, "0103250000000030000");
  Por(d, 169, "00019010000000000250");
  Por(d, 215, Zeros(39));
  Por(d, 254, "0000000030000");
  Por(d, 267, "0000000000100");
  // Up to three reason codes of two characters, side by side.
  Por(d, 378, motivos);
  Por(d, 386, "060325");
  Por(d, 395, "000002");
  Por(f, 1, "9");
  Por(f, 395, "000003");
  return {h, d, f};
}

TEST_F(Sofisa, SantanderRetornoCampoACampo) {
  // This layout accepts a file marked with either number, 033 or 637, and must read the same from
  // both.
  for (const char* banco : {"033", "637"}) {
    TVidoZizave limpo;
    boleto.ListadeBoletos()->Clear();
    Banco(TC::cobBancoSofisaSantander);
    boleto.Cedente()->SetConta("12345");
    // Reasons are 14, 00 and 34. The first 00 ends the list, so just 14 is expected and 34 is not
    // read.
    Ler(Retorno(banco, false, "140034"));
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1) << banco;
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
    // The text comes back at its full 25 places, leading blanks included. The own layout trims the
    // same field to SEU1.
    EXPECT_EQ(t->SeuNumero, Texto("  SEU1", 25));
    EXPECT_EQ(t->NossoNumero(), "000000000123");
    EXPECT_EQ(t->NossoNumeroCorrespondente, "CORRESP12345");
    EXPECT_EQ(t->Carteira(), "0005");
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRemessaRejeitada);
    EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "05032025");
    EXPECT_EQ(t->NumeroDocumento, Texto("DOC1", 10));
    EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "01032025");
    // Raw() counts in ten-thousandths, so 300.00 is 3000000 and the charge of 2.50 is 25000,
    // although the file holds cents.
    EXPECT_EQ(t->ValorDocumento().Raw(), 3000000);
    EXPECT_EQ(t->EspecieDoc, "DM");
    EXPECT_EQ(t->ValorDespesaCobranca.Raw(), 25000);
    EXPECT_EQ(t->ValorRecebido.Raw(), 3000000);
    EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.0);
    EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032025");
    EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"14"}));
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"14 Registro em duplicidade"}));
    EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
    // The file's credit date follows the header, 5 March, whereas the title's own DataCredito is
    // the 6 March of position 386.
    EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataCreditoLanc), "05032025");
    // Without the switch the caller's assignor stays.
    EXPECT_EQ(boleto.Cedente()->Nome, "Cedente de Teste");
    // SetConta fills the account with zeros to ten places.
    EXPECT_EQ(boleto.Cedente()->Conta(), "0000012345");
  }
}

TEST_F(Sofisa, SantanderRetornoLeCedenteEMotivos) {
  Banco(TC::cobBancoSofisaSantander);
  // With the switch on, the file's assignor replaces the one set up here: the name changes and the
  // account, filled just below, comes out empty.
  boleto.LeCedenteRetorno = true;
  boleto.Cedente()->SetConta("12345");
  // Here 00 comes first, so the reasons end before 12 and 34 and the list stays empty.
  Ler(Retorno("033", false, "001234"));
  TVozuCedente* c = boleto.Cedente();
  EXPECT_EQ(c->Nome, "CEDENTE DO ARQUIVO");
  EXPECT_EQ(c->Agencia(), "0001");
  EXPECT_EQ(c->AgenciaDigito, "9");
  EXPECT_EQ(c->Conta(), "");
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  EXPECT_TRUE(boleto.ListadeBoletos()->GetObject(0)->MotivoRejeicaoComando.empty());
  struct Caso {
    T tipo;
    const char* codigo;
    const char* texto;
  };
  for (const Caso& m : {Caso{T::toRetornoBaixaRejeitada, "05", "05 Solicitação de baixa para título já baixado ou liquidado"},
                        Caso{T::toRetornoInstrucaoRejeitada, "05", "05 Data de Vencimento inválida ou fora do prazo mínimo"},
                        Caso{T::toRetornoInstrucaoRejeitada, "37",
                             "37 Título Descontado – Instrução não permitida para a carteira"},
                        Caso{T::toRetornoRemessaRejeitada, "AY", "AY Título em Aberto e Vencido para acatar protestol"},
                        Caso{T::toRetornoRemessaRejeitada, "ZZ", "?? Código de motivo não reconhecido!"},
                        Caso{T::toRetornoLiquidado, "05", ""}}) {
    std::vector<std::string> r = Retorno("033", false, std::string(m.codigo) + "0000");
    // Takes the code from the class's own reverse table, so each round also checks that type to
    // code and back to type agree.
    Por(r[1], 109, boleto.Banco()->BancoClass()->CodigoDoTipoOcorrencia(m.tipo));
    boleto.LeCedenteRetorno = false;
    Ler(r);
    const TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
    // Guards the index below: reading element 0 of an empty list would be undefined.
    ASSERT_EQ(t->DescricaoMotivoRejeicaoComando.size(), 1u) << m.codigo;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando[0], m.texto);
  }
}

TEST_F(Sofisa, SantanderOcorrenciasNosDoisSentidos) {
  Banco(TC::cobBancoSofisaSantander);
  EXPECT_EQ(B()->TipoOcorrenciaDoCodigo(5), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(B()->TipoOcorrenciaDoCodigo(10), T::toRetornoLiquidado);
  EXPECT_EQ(B()->TipoOcorrenciaDoCodigo(40), T::toRetornoDebitoTarifas);
  // Several codes may lead to one type, so the way back has a single answer: 10 reads as settled
  // above, but settled is written as 06.
  EXPECT_EQ(B()->CodigoDoTipoOcorrencia(T::toRetornoLiquidado), "06");
  EXPECT_EQ(B()->DescricaoTipoOcorrencia(T::toRetornoRemessaRejeitada), "Entrada Rejeitada - ver motivo");
  EXPECT_EQ(B()->DescricaoTipoOcorrencia(T::toRetornoDebitoTarifas), "Débito de Tarifas/Custas – Correspondentes");
  EXPECT_EQ(B()->TipoOcorrenciaRemessaDoCodigo(98), T::toRemessaNaoProtestar);
  EXPECT_EQ(B()->TipoOcorrenciaRemessaDoCodigo(10), T::toRemessaRegistrar);
  // A type outside the table throws in both lookups, while an unlisted return code such as 5 falls
  // back to the catch-all type.
  EXPECT_EQ(Mensagem([&] { B()->CodigoDoTipoOcorrencia(T::toRetornoChequeDevolvido); }),
            "Código de tipo de ocorrência identerminado!");
  EXPECT_EQ(Mensagem([&] { B()->DescricaoTipoOcorrencia(T::toRetornoChequeDevolvido); }),
            "Código de tipo de ocorrência identerminado!");
  // LayoutRemessa governs the return tables as well, so switching it is enough to make these
  // lookups refuse.
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Mensagem([&] { B()->TipoOcorrenciaDoCodigo(6); }), "Código de ocorrência não implementado para c240!");
  EXPECT_EQ(Mensagem([&] { B()->DescricaoTipoOcorrencia(T::toRetornoLiquidado); }), "c240 não implementado!");
}

// ---- both own layouts: refusals ----

TEST_F(Sofisa, RecusasDoCNAB240EDeOutroBanco) {
  struct Caso {
    TC tipo;
    const char* recusado;
    const char* leitura240;
  };
  // The 033 layout takes files of 033 and 637, so its foreign bank is 341; the own layout takes
  // 637 and refuses 033.
  for (const Caso& c : {Caso{TC::cobBancoSofisaSantander, "341",
                             "Leitura de retorno padrão CNAB 240 não implementada para Sofisa AutBank!"},
                        Caso{TC::cobBancoSofisa, "033",
                             "Leitura de retorno padrão CNAB 240 não implementada para Banco Sofisa SA!"}}) {
    TVidoZizave limpo;
    boleto.ListadeBoletos()->Clear();
    Banco(c.tipo);
    Titulo("101", "1");
    boleto.LayoutRemessa = L::c240;
    std::ostringstream saida;
    EXPECT_EQ(Mensagem([&] { boleto.GerarRemessaStream(1, saida); }), "Não permitido para o layout deste banco.");
    // The refusal has to come before the first byte, so that no partial file is left in the
    // stream.
    EXPECT_TRUE(saida.str().empty());
    boleto.LayoutRemessa = L::c400;
    boleto.NomeArqRetorno = "outro.ret";
    // The records go straight to the bank class, which has no file to name; the message opens with
    // NomeArqRetorno, hence its assignment just above.
    EXPECT_EQ(Mensagem([&] { B()->ProcessarRetorno400(Retorno(c.recusado, false, "000000")); }),
              "outro.retnão é um arquivo de retorno do Banco Sofisa");
    // The title added in this round is still the only one, so a refused file neither adds titles
    // nor empties the list.
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
    // A CNAB 240 file without segment T is read through, then refused.
    std::string h(240, ' ');
    Por(h, 1, c.tipo == TC::cobBancoSofisa ? "637" : "033");
    // In a CNAB 240 file header, 2 at position 143 marks a return; 1 would be a remittance.
    Por(h, 143, "2");
    EXPECT_EQ(Mensagem([&] { B()->ProcessarRetorno240({h, std::string(240, ' ')}); }), c.leitura240);
  }
}

// ---- under its own 637 ----

TEST_F(Sofisa, ProprioDigitoECamposImpressos) {
  Banco(TC::cobBancoSofisa);
  EXPECT_EQ(boleto.Banco()->Numero(), 637);
  EXPECT_EQ(boleto.Banco()->Digito(), 9);
  EXPECT_EQ(InfoTipoCobranca(TC::cobBancoSofisa).Classe, "TVozuBancoSofisa");
  // Sums 7 and 17: digit 3 both.
  EXPECT_EQ(B()->DigitoNossoNumero(Titulo("101", "1")), "3");
  TVozuTitulo* t = Titulo("1", "123");
  EXPECT_EQ(t->Carteira(), "001");
  // This call turns carteira 001 into 121, and the digit rests on it: 6 + 2 + 2 from 123, 2 + 2 +
  // 2 from 121 and 1 from the branch make 17, digit 3. With 001 the sum would be 13 and the digit
  // 7.
  EXPECT_EQ(B()->FormataNossoNumero(t), "00019/121/0000000123-3");
  EXPECT_EQ(t->Carteira(), "121");
  EXPECT_EQ(B()->DigitoNossoNumero(t), "3");
  EXPECT_EQ(B()->FormataCodigoCedente(t), "00019/1234567");
  // 0001 101 0000000009: 9x2 = 18 counts 9, with the carteira's 2 + 2 + 1 sums 14.
  EXPECT_EQ(B()->DigitoNossoNumero(Titulo("101", "9")), "6");
}

TEST_F(Sofisa, ProprioCodigoDeBarras) {
  Banco(TC::cobBancoSofisa);
  boleto.Cedente()->Operacao = "1234567";
  TVozuTitulo* t = Titulo("121", "123");
  const std::string barras = B()->ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), "6379");
  EXPECT_EQ(barras.substr(5, 14), "1007" "0000030000");
  // Branch 4, carteira 3, operation 7, number 10 and check digit 1 fill the 25 places. The branch
  // goes without its digit.
  EXPECT_EQ(barras.substr(19, 25), "0001" "121" "1234567" "0000000123" "3");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  EXPECT_EQ(JulgarBoletos({barras, B()->ComporLinhaDigitavel(barras, t)}), (std::vector<std::string>{"ok", "ok"}));
}

TEST_F(Sofisa, ProprioDetalheECarteiras) {
  Banco(TC::cobBancoSofisa);
  TVozuTitulo* t = Titulo("121", "123");
  // Ten days after the due date, so 392 starts with 10. Unlike the 033 layout, protest leaves the
  // instructions alone here: the first stays empty and is written as 00, and the 03 below
  // survives, giving 0003.
  t->SetDataProtesto(EncodeDate(2025, 3, 11));
  t->Instrucao2 = "03";
  t->DataDesconto = EncodeDate(2025, 2, 25);
  // An empty house number must leave the street alone, with nothing after it but the padding.
  t->Sacado()->Numero = "";
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 3u);
  ConfereHeader(r[0]);
  ConferePosicoes(r[1], 400,
                  {{1, 3, "102"},
                   {38, 25, Texto("SEU1", 25)},
                   {63, 10, "0000000123"},
                   {73, 1, "3"},
                   {74, 16, Brancos(16)},
                   {90, 16, "2000000002000001"},
                   {108, 3, "601"},
                   {111, 10, Texto("DOC-1", 10)},
                   {140, 10, "637" "00000" "01"},
                   {157, 4, "0003"},
                   {174, 6, "250225"},
                   {235, 40, Texto("JOSE DA SILVA", 40)},
                   {275, 40, Texto("RUA A", 40)},
                   {392, 9, "100000002"}},
                  "detalhe");
  EXPECT_EQ(t->Instrucao1, "");
  struct Caso {
    const char* carteira;
    const char* codigo;
  };
  // Codes 4, 5 and 6 belong to the listed carteiras; 109 and the non-numeric XY show that others
  // end up as 1.
  for (const Caso& c : {Caso{"121", "6"}, Caso{"201", "6"}, Caso{"101", "4"}, Caso{"102", "5"}, Caso{"109", "1"},
                        Caso{"XY", "1"}}) {
    boleto.ListadeBoletos()->Clear();
    Titulo(c.carteira, "1");
    EXPECT_EQ(Pos(Remessa()[1], 108, 108), c.codigo) << c.carteira;
  }
}

TEST_F(Sofisa, ProprioRetornoCampoACampo) {
  Banco(TC::cobBancoSofisa);
  std::vector<std::string> r = Retorno("637", true, "37AA00");
  // Replaces the default 03 with a refused instruction, which decides the table used for reasons
  // 37 and AA. The closing 00 ends the list after two.
  Por(r[1], 109, "16");
  Ler(r);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 10);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->SeuNumero, "SEU1");
  EXPECT_EQ(t->NossoNumero(), "0000000123");
  EXPECT_EQ(t->NossoNumeroCorrespondente, "CORRESP123456");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoInstrucaoRejeitada);
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"37 Título Descontado - Instrução não permitida para a carteira",
                                      "AA Serviço de cobrança inválido"}));
  // Now the check digit stays in the number: eleven places, 00000001233, in place of ten. The read
  // also raises the maximum length of the bank object from 10 to 11, so the setting outlives the
  // call.
  boleto.LerNossoNumeroCompleto = true;
  Ler(r);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->NossoNumero(), "00000001233");
  // Kind code 01 is a company; only 00 a person.
  boleto.LeCedenteRetorno = true;
  Ler(r);
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  EXPECT_EQ(boleto.Cedente()->Conta(), "");
  Por(r[1], 2, "00");
  // A CPF sits in the 14 places with three leading zeros, which have to be gone when the assignor
  // is read back.
  Por(r[1], 4, "00012345678909");
  Ler(r);
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
  EXPECT_EQ(OnlyNumber(boleto.Cedente()->CNPJCPF()), "12345678909");
}

TEST_F(Sofisa, ProprioOcorrenciasEMotivos) {
  Banco(TC::cobBancoSofisa);
  EXPECT_EQ(B()->TipoOcorrenciaDoCodigo(1), T::toRetornoEntradaConfirmadaNaCip);
  EXPECT_EQ(B()->TipoOcorrenciaDoCodigo(2), T::toRetornoEntradaConfirmadaNaCip);
  // Codes 1 and 2 both read as this type; 02 is the one written back.
  EXPECT_EQ(B()->CodigoDoTipoOcorrencia(T::toRetornoEntradaConfirmadaNaCip), "02");
  EXPECT_EQ(B()->TipoOcorrenciaDoCodigo(5), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(B()->DescricaoTipoOcorrencia(T::toRetornoRemessaRejeitada), "Entrada Rejeitada");
  EXPECT_EQ(B()->DescricaoTipoOcorrencia(T::toRetornoDebitoTarifas), "Débito de Tarifas/Custas - Correspondentes");
  EXPECT_EQ(B()->DescricaoMotivoRejeicaoTexto(T::toRetornoRemessaRejeitada, "03"),
            "03 CEP inválido - Não temos cobrador - Cobrador não Localizado");
  EXPECT_EQ(B()->DescricaoMotivoRejeicaoTexto(T::toRetornoBaixaRejeitada, "99"), "Código de motivo não reconhecido!");
  EXPECT_EQ(B()->DescricaoMotivoRejeicaoTexto(T::toRetornoLiquidado, "05"), "");
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Mensagem([&] { B()->DescricaoMotivoRejeicaoTexto(T::toRetornoBaixaRejeitada, "05"); }),
            "Cnab 240 não implementado!");
  EXPECT_EQ(Mensagem([&] { B()->CodigoDoTipoOcorrencia(T::toRetornoLiquidado); }), "c240 não implementado!");
}

// ---- collected through Itaú ----

TEST_F(Sofisa, ItauGuardaOQueEDeItau) {
  Banco(TC::cobBancoSofisaItau);
  EXPECT_EQ(boleto.Banco()->Numero(), 341);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "BANCO SOFISA SA");
  EXPECT_EQ(boleto.Banco()->NumeroCorrespondente(), 637);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 8);
  EXPECT_EQ(InfoTipoCobranca(TC::cobBancoSofisaItau).Classe, "TVozuBancoSofisaItau");
  TVozuTitulo* t = Titulo("109", "12345678");
  // Itaú's modulo 10 over branch, account, carteira and number.
  const char digito = Modulo10("0057" "72192" "109" "12345678");
  EXPECT_EQ(B()->FormataNossoNumero(t), std::string("109/12345678-") + digito);
  EXPECT_EQ(B()->FormataCodigoCedente(t), "0057/72192-0");
  const std::string barras = B()->ComporCodigoBarras(t);
  EXPECT_EQ(barras.substr(0, 4), "3419");
  // Carteira 3, number 8, its digit 1, branch 4, account 5, account digit 1 and three zeros make
  // the 25 places.
  EXPECT_EQ(barras.substr(19, 25), std::string("109") + "12345678" + digito + "0057" "72192" "0" "000");
  EXPECT_EQ(JulgarBoletos({barras, B()->ComporLinhaDigitavel(barras, t)}), (std::vector<std::string>{"ok", "ok"}));
}

TEST_F(Sofisa, ItauRemessaDeSofisa) {
  Banco(TC::cobBancoSofisaItau);
  TVozuTitulo* t = Titulo("109", "123");
  t->Instrucao1 = "02";
  // Five days after the due date. The first instruction is kept and 06 goes second, giving 0206,
  // with 05 at 392. The 033 layout puts 06 first instead.
  t->SetDataProtesto(EncodeDate(2025, 3, 6));
  // The guarantor set here does not reach position 352, where the payer's name is expected again.
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
  TVozuTitulo* t2 = Titulo("109", "124");
  t2->CriarNFeNaLista()->ChaveNFe = std::string(44, '8');
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  ConfereHeader(r[0]);
  // Records of this layout are 444 long even without an invoice; the key's places are then zeros.
  // In 401 the 4 is the code for carteira 109 and 01 the occurrence.
  ConferePosicoes(r[1], 444,
                  {{1, 17, "10212345678000195"},
                   {63, 11, Zeros(11)},
                   {74, 13, "0000000000123"},
                   {108, 3, "401"},
                   {140, 10, "34100000" "01"},
                   {157, 4, "0206"},
                   {235, 40, Texto("JOSE DA SILVA", 40)},
                   {352, 30, Texto("JOSE DA SILVA", 30)},
                   {392, 9, "050000002"},
                   {401, 44, Zeros(44)}},
                  "detalhe");
  EXPECT_EQ(Pos(r[2], 401, 444), std::string(44, '8'));
  EXPECT_EQ(r[3], "9" + Brancos(393) + "000004");

  boleto.ListadeBoletos()->Clear();
  Titulo("109", "1");
  // The first title would pass alone; one title of another carteira refuses the whole file, and
  // nothing of the first may reach the stream.
  Titulo("110", "2");
  std::ostringstream saida;
  EXPECT_EQ(Mensagem([&] { boleto.GerarRemessaStream(1, saida); }),
            "Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4).");
  EXPECT_TRUE(saida.str().empty());
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Mensagem([&] { B()->MontarHeaderRemessa240(1); }), "Não permitido para o layout deste banco.");
}

TEST_F(Sofisa, ItauRetornoDoBanco637) {
  Banco(TC::cobBancoSofisaItau);
  std::string h(400, ' '), d(400, ' '), f(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  // Branch 0057, two blanks, account 72192 and its digit 0, as one run.
  Por(h, 27, "0057  721920");
  Por(h, 47, "CEDENTE DO ARQUIVO");
  Por(h, 77, "637");
  Por(h, 95, "050325");
  Por(d, 1, "102");
  Por(d, 4, "12345678000195");
  Por(d, 18, "TRANSMISSAO 01");
  // Carteira 109 followed by the eight digits of the number.
  Por(d, 83, "10900000123");
  Por(d, 109, "22050325");
  Por(d, 147, "0103250000000030000");
  Por(f, 1, "9");
  Ler({h, d, f});
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->NossoNumero(), "00000123");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoDadosAlterados);
  // Taken from position 18 of the detail even though LeCedenteRetorno was not switched on.
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "TRANSMISSAO 01");
  // The file says 637, yet the bank must still be 341 after reading, or the next barcode would
  // begin with the wrong number. The same holds after the refused file at the end.
  EXPECT_EQ(boleto.Banco()->Numero(), 341);
  EXPECT_EQ(B()->ComporCodigoBarras(Titulo("109", "1")).substr(0, 3), "341");

  boleto.NomeArqRetorno = "itau.ret";
  // 341 is this layout's own number, but its returns come marked 637, so a file marked 341 is
  // refused.
  Por(h, 77, "341");
  EXPECT_EQ(Mensagem([&] { B()->ProcessarRetorno400({h, d, f}); }),
            "itau.retnão é um arquivo de retorno do BANCO SOFISA SA");
  EXPECT_EQ(boleto.Banco()->Numero(), 341);
}

TEST_F(Sofisa, ItauOcorrencias) {
  Banco(TC::cobBancoSofisaItau);
  struct Caso {
    int codigo;
    T tipo;
  };
  // 5 and 22 share one type, and 7, which has none of its own, falls to the catch-all.
  for (const Caso& c : {Caso{5, T::toRetornoDadosAlterados}, Caso{22, T::toRetornoDadosAlterados},
                        Caso{2, T::toRetornoRegistroConfirmado}, Caso{99, T::toRetornoDebitoMensalTarifasSustacaoProtestos},
                        Caso{7, T::toRetornoOutrasOcorrencias}})
    EXPECT_EQ(B()->TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
  // Descriptions here carry their code in front, and a type outside the table gives an empty text
  // where the other two layouts throw.
  EXPECT_EQ(B()->DescricaoTipoOcorrencia(T::toRetornoLiquidado), "06-Liquidação Normal");
  // Itaú's code 11 is none of this layout's.
  EXPECT_EQ(B()->DescricaoTipoOcorrencia(T::toRetornoTituloEmSer), "");
}

}  // namespace
}  // namespace vero::boleto::teste
