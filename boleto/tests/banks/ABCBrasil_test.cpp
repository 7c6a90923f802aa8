// Banco ABC Brasil (246): nosso-número digit, free field and barcode, the
// printed fields, the occurrence and reason tables, the CNAB 400 and CNAB
// 240 records at the bank's positions (written out here, not read through
// the layout's tables) and the returns read from small fixtures.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoABCBrasil.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// Cuts a written file into records at each CR LF and leaves the terminators out, so a record's
// size can be compared with 400 or 240 directly. Empty records between two terminators are kept.
std::vector<std::string> Registros(const std::string& texto) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < texto.size();) {
    const size_t fim = texto.find("\r\n", p);
    // Text after the last terminator is not returned. A remittance whose final record lacked its
    // CR LF would therefore come up one record short in the size checks.
    if (fim == std::string::npos) break;
    linhas.push_back(texto.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

// Brings a text to a field's exact width in bytes: "SEU9" at 25 gets 21 blanks, and a longer text
// is cut at the right.
std::string Texto(std::string texto, size_t largura) {
  texto.resize(largura, ' ');
  return texto;
}

// The positions, each expected text blank-filled to its width as a text
// field is.
void Confere(const std::string& linha, size_t tamanho, std::vector<CampoPosicao> campos,
             const std::string& registro = "") {
  // Because of the filling, an expected "" demands a field that is blank over its whole width.
  // Numeric fields have to be given with all their zeros. The list is taken by value since it is
  // changed here.
  for (CampoPosicao& c : campos) c.esperado = Texto(c.esperado, static_cast<size_t>(c.largura));
  ConferePosicoes(linha, tamanho, campos, registro);
}

// Turns a raised exception into its text so a test can compare it. When nothing is raised the
// fixed phrase comes back, which matches no expected message and can also be used to require
// merely that something was raised.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

// GoogleTest builds a new fixture for every test, so each one starts with this assignor and an
// empty list of titles. Within a test the component keeps its state, which is why loops set the
// layout and clear the list themselves.
class ABCBrasil : public ::testing::Test {
 protected:
  ABCBrasil() {
    // Has to come first: Banco() casts the component's bank class to the ABC Brasil type without a
    // run-time check, which is valid only once this kind of collection has been chosen.
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoABCBrasil);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("0001");
    c->AgenciaDigito = "9";
    c->Operacao = "1234567";
    // The remittance asks for an account, which this bank's records never use.
    c->SetConta("1");
    c->ContaDigito = "0";
    // The code and the transmission code are equal on purpose of the fixtures: the CNAB 400 return
    // carries "TRANSMISSAO123" in its details, and the reading compares it with CodigoCedente.
    c->CodigoCedente = "TRANSMISSAO123";
    c->CodigoTransmissao = "TRANSMISSAO123";
    c->Convenio = "CONV01";
    c->Modalidade = "7";
  }
  // The cast is static, so the helper holds only while the collection kind chosen in the
  // constructor stays in place.
  TVozuBancoABCBrasil& Banco() { return *static_cast<TVozuBancoABCBrasil*>(boleto.Banco()->BancoClass()); }
  // 150.75 due 2025-03-10, carteira 110.
  TVozuTitulo* Titulo(const std::string& nossoNumero = "12345") {
    // Every call adds another title to the component's list, including calls made only to obtain
    // an argument. A test that counts records has to clear the list before it starts over.
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("110");
    t->SetNossoNumero(nossoNumero);
    t->NumeroDocumento = "NF10";
    t->SeuNumero = "SEU1";
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    // Punctuated here while the records hold digits only, zero-filled on the left: 14 places in
    // CNAB 400 give "00012345678909".
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->Complemento = "Sala 2";
    s->Bairro = "Centro";
    s->Cidade = "Campinas";
    s->UF = "SP";
    s->CEP = "13010-000";
    return t;
  }
  // Writes the current titles in the given layout and returns the records. The 7 is the remittance
  // number that the CNAB 240 headers are expected to show, as "000007" in the file and "00000007"
  // in the batch.
  std::vector<std::string> Remessa(L layout) {
    boleto.LayoutRemessa = layout;
    std::ostringstream saida;
    boleto.NomeArqRemessa = "abc.rem";
    boleto.GerarRemessaStream(7, saida);
    return Registros(saida.str());
  }
  // Feeds records through the component's own reading, adding the CR LF after each. The file name
  // set here matters later, since the refusal messages quote "abc.ret".
  void LerRetorno(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    std::istringstream entrada(texto);
    boleto.NomeArqRetorno = "abc.ret";
    boleto.LerRetorno(entrada);
  }
  TVidoZizave boleto;
};

// The widths checked here carry the free field: agency 4, carteira 3, operation 7, nosso-número 10
// and its digit 1 make the 25 places of the bar code.
TEST_F(ABCBrasil, IdentidadeDoBanco) {
  TVozuBancoABCBrasil& b = Banco();
  EXPECT_EQ(b.Numero, 246);
  EXPECT_EQ(b.Digito, 2);
  EXPECT_EQ(b.Nome, "ABC Brasil");
  EXPECT_EQ(b.TamanhoMaximoNossoNum, 10);
  EXPECT_EQ(b.TamanhoAgencia, 4);
  EXPECT_EQ(b.TamanhoConta, 8);
  EXPECT_EQ(b.TamanhoCarteira, 3);
  EXPECT_EQ(b.ContadorRegistrosLote, 0);
  EXPECT_EQ(b.DefineLocalPagamento(), "Pagavel em toda rede bancaria");
}

// Follows one set of inputs through the digit, the free field and the printed number. In the
// second row the digits of 0001, 121 and 9876543210, weighted 2 and 1 from the right with the
// digits of each product added, sum to 54, so the digit is 6.
TEST_F(ABCBrasil, DigitoCampoLivreECamposImpressos) {
  struct Caso {
    const char* agencia;
    const char* digitoAgencia;
    const char* carteira;
    const char* operacao;
    const char* nosso;
    const char* digito;
    const char* campoLivre;
    const char* nossoImpresso;
  };
  // 00011100000012345: weights 2,1 from the right sum to 19, digit 1.
  // 12A enters the digit as 1, 2, 17 (A minus "0"; 17 and 34 count as 8 and
  // 7) but the free field pads it.
  const Caso casos[] = {
      {"0001", "9", "110", "1234567", "12345", "1", "0001110123456700000123451", "00019/110/0000012345-1"},
      {"0001", "", "121", "12", "9876543210", "6", "0001121000001298765432106", "0001/121/9876543210-6"},
      {"0001", "9", "110", "123456789", "12345", "1", "0001110123456700000123451", "00019/110/0000012345-1"},
      {"12A", "", "110", "1", "12345", "9", "012A110000000100000123459", "12A/110/0000012345-9"},
  };
  // The free field pads or cuts the operation to seven places: "12" becomes "0000012" and
  // "123456789" becomes "1234567". The printed form joins the agency with its digit instead, and
  // leaves "12A" without padding.
  for (const Caso& k : casos) {
    TVozuCedente* c = boleto.Cedente();
    c->SetAgencia(k.agencia);
    c->AgenciaDigito = k.digitoAgencia;
    c->Operacao = k.operacao;
    TVozuTitulo* t = Titulo(k.nosso);
    t->SetCarteira(k.carteira);
    EXPECT_EQ(Banco().DigitoNossoNumero(t), k.digito) << k.nosso << " " << k.agencia;
    EXPECT_EQ(Banco().ComporCampoLivre(t), k.campoLivre) << k.nosso << " " << k.agencia;
    EXPECT_EQ(Banco().FormataNossoNumero(t), k.nossoImpresso) << k.nosso << " " << k.agencia;
  }
  // The last row left the agency at "12A", so the assignor is set back before the code is
  // formatted. The two checks show the agency digit being joined when there is one and leaving no
  // gap when it is empty.
  boleto.Cedente()->SetAgencia("0001");
  boleto.Cedente()->AgenciaDigito = "9";
  EXPECT_EQ(Banco().FormataCodigoCedente(Titulo()), "00019/TRANSMISSAO123");
  boleto.Cedente()->AgenciaDigito = "";
  EXPECT_EQ(Banco().FormataCodigoCedente(Titulo()), "0001/TRANSMISSAO123");
}

// Checks the bar code piece by piece, then has the complete code and the typed line judged by the
// separate validator, so that both forms are tested and not only the pieces listed here.
TEST_F(ABCBrasil, CodigoDeBarrasLinhaEJuiz) {
  TVozuTitulo* t = Titulo();
  const std::string barras = Banco().ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(Pos(barras, 1, 4), "2469");
  // Pos counts from 1 and the index from 0, so barras[4] is the fifth position, the general check
  // digit. It is compared with a digit recomputed from the same code.
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // 2025-03-10 is factor 1000 of the 2025 restart; 150.75 in ten digits.
  EXPECT_EQ(Pos(barras, 10, 19), "0000015075");
  EXPECT_EQ(Pos(barras, 20, 44), "0001110123456700000123451");
  const std::string linha = Banco().ComporLinhaDigitavel(barras, t);
  // The typed line is printed with separators, so it is reduced to digits first. The verdicts come
  // back in the order of the codes given, bar code first.
  const std::vector<std::string> juizo = JulgarBoletos({barras, vero::foundation::OnlyNumber(linha)});
  ASSERT_EQ(juizo.size(), 2u);
  EXPECT_EQ(juizo[0], "ok") << barras;
  EXPECT_EQ(juizo[1], "ok") << linha;
}

// The same code can mean different things in the two layouts: 26 is a rejected instruction in CNAB
// 240 and a received request to stop a protest in CNAB 400. The last column is the way back from
// the kind to a code.
TEST_F(ABCBrasil, OcorrenciasDeRetornoPorLayout) {
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char* codigoDoTipo;
  };
  // The way back need not return the code that was read. In CNAB 240 both 37 and 53 give the
  // refused DDA title, whose code is "53"; in CNAB 400 code 19 comes back as "25". Code 15 gives a
  // kind that has no code at all, so its column is empty.
  const Caso casos[] = {
      {L::c240, 26, T::toRetornoInstrucaoRejeitada, "26"},
      {L::c400, 26, T::toRetornoRecebimentoInstrucaoSustarProtesto, "26"},
      {L::c240, 53, T::toRetornoTituloDDARecusadoCIP, "53"},
      {L::c400, 53, T::toRetornoTituloDDARecusadoCIP, "53"},
      {L::c240, 37, T::toRetornoTituloDDARecusadoCIP, "53"},
      {L::c400, 37, T::toRetornoOutrasOcorrencias, ""},
      {L::c400, 35, T::toRetornoOutrasOcorrencias, ""},
      {L::c240, 51, T::toRetornoOutrasOcorrencias, ""},
      {L::c240, 17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17"},
      {L::c400, 17, T::toRetornoLiquidadoEmCartorio, "17"},
      {L::c400, 24, T::toRetornoCustasCartorio, "24"},
      {L::c240, 22, T::toRetornoRetiradoDeCartorio, "24"},
      {L::c400, 19, T::toRetornoRecebimentoInstrucaoProtestar, "25"},
      {L::c240, 19, T::toRetornoRecebimentoInstrucaoProtestar, "19"},
      {L::c240, 2, T::toRetornoRegistroConfirmado, "02"},
      {L::c240, 15, T::toRetornoProtestado, ""},
      {L::c240, 96, T::toRemessaAlterarSeuNumero, "96"},
      {L::c240, 0, T::toRetornoOutrasOcorrencias, ""},
      {L::c240, 18, T::toRetornoOutrasOcorrencias, ""},
      {L::c400, 99, T::toRetornoOutrasOcorrencias, ""},
      {L::c400, 100, T::toRetornoOutrasOcorrencias, ""},
  };
  for (const Caso& k : casos) {
    // Set before each lookup, since the bank chooses its occurrence table by this field, for
    // returns as well as for remittances.
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(k.codigo), k.tipo) << k.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(k.tipo), k.codigoDoTipo) << k.codigo;
  }
}

// The text is the kind's code in the current layout, a hyphen and the description, so the same
// kind reads "25-..." in CNAB 400 and "19-..." in CNAB 240.
TEST_F(ABCBrasil, TextosDasOcorrencias) {
  struct Caso {
    L layout;
    T tipo;
    const char* texto;
  };
  const Caso casos[] = {
      {L::c240, T::toRetornoLiquidado, "06-Liquidação"},
      {L::c400, T::toRetornoRecebimentoInstrucaoProtestar, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
      {L::c240, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
      {L::c400, T::toRetornoCustasCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
      {L::c240, T::toRemessaAlterarSeuNumero, "96-Confirma Recebimento de Instrução de Alteração do ‘Seu Número’"},
      // A kind without a code has no text.
      {L::c240, T::toRetornoProtestado, ""},
  };
  for (const Caso& k : casos) {
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(k.tipo), k.texto);
  }
}

// A reason is read together with its occurrence: "14" is "Protestado" for a liquidation and has no
// text for a tariff debit. Letters are matched with their case, so "AB" is found and "ab" is not.
// A kind without a reason table answers with the code and "Outros Motivos".
TEST_F(ABCBrasil, TextosDosMotivos) {
  struct Caso {
    L layout;
    T tipo;
    const char* motivo;
    const char* texto;
  };
  const Caso casos[] = {
      {L::c240, T::toRetornoRegistroRecusado, "08", "NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
      {L::c240, T::toRetornoRegistroRecusado, "77", ""},
      {L::c240, T::toRetornoRegistroRecusado, "ab", ""},
      {L::c240, T::toRetornoRegistroRecusado, "AB", "SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"},
      {L::c240, T::toRetornoRegistroConfirmado, "HD", "TÍTULO COM ACEITE"},
      {L::c240, T::toRetornoInstrucaoRejeitada, "41", "PEDIDO DE CANCEL/SUSTAÇÃO  P/ TÍTULO SEM INSTRUÇÃO"},
      {L::c400, T::toRetornoRecebimentoInstrucaoSustarProtesto, "01", "BANCO INVÁLIDO"},
      {L::c240, T::toRetornoAlteracaoDadosRejeitados, "DP", "DATA DEREFERÊNCIA MENOR QUE DATA DE EMISSÃO DO TÍTULO"},
      {L::c240, T::toRetornoDebitoTarifas, "99", "Tarifa Sobre Instruções de Protesto/Sustação – Mês anterior"},
      {L::c240, T::toRetornoDebitoTarifas, "14", ""},
      {L::c240, T::toRetornoLiquidado, "14", "Protestado"},
      {L::c240, T::toRetornoLiquidado, "16", ""},
      {L::c240, T::toRetornoBaixaAutomatica, "01", "Por Saldo"},
      {L::c240, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "15", "Título Excluído"},
      {L::c400, T::toRetornoLiquidadoEmCartorio, "08", "Em Cartório"},
      {L::c240, T::toRetornoAbatimentoConcedido, "05", "05 - Outros Motivos"},
  };
  for (const Caso& k : casos) {
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(Banco().DescricaoMotivoRejeicaoTexto(k.tipo, k.motivo), k.texto) << k.motivo;
  }
}

// Checks every field of the three records a plain title produces: header, detail and trailer. The
// lists of positions leave no gap, each start being the previous start plus its width, so a
// shifted field shows at once.
TEST_F(ABCBrasil, Remessa400PosicoesDoBanco) {
  TVozuTitulo* t = Titulo();
  // Written as the code "03" at position 148; the acceptance set next becomes "A" at 150.
  t->EspecieDoc = "CHQ";
  t->Aceite = TVozuAceiteTitulo::atSim;
  // Amounts go out in cents without a separator: 0.25 becomes 25 at position 161 and the discount
  // of 1.50 becomes 150 at 180.
  t->ValorMoraJuros = 0.25;
  t->DataDesconto = EncodeDate(2025, 3, 5);
  t->ValorDesconto = Currency::FromDouble(1.5);
  // Accents and lower case test the text conversion of this layout, which has to write "JOSE DA
  // CONCEICAO" with one byte per letter or the fields after it would move.
  t->Sacado()->NomeSacado = "José da Conceição";
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 3u);
  for (const std::string& l : r) EXPECT_EQ(l.size(), 400u);
  Confere(r[0], 400,
                  {{1, 11, "01REMESSA01"},
                   {12, 15, "COBRANCA"},
                   {27, 20, "TRANSMISSAO123"},
                   {47, 30, "CEDENTE VERO"},
                   {77, 3, "246"},
                   {80, 15, "ABC BRASIL"},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 294, ""},
                   {395, 6, "000001"}});
  // The assignor's number stands at position 4, under kind "02", because the title has no
  // guarantor. The nosso-número takes ten places at 63 and its digit 1 follows at 73, the same
  // digit the free field uses.
  Confere(r[1], 400,
                  {{1, 1, "1"},
                   {2, 2, "02"},
                   {4, 14, "12345678000195"},
                   {18, 20, "TRANSMISSAO123"},
                   {38, 25, "SEU1"},
                   {63, 10, "0000012345"},
                   {73, 1, "1"},
                   {74, 16, ""},
                   {90, 1, "0"},
                   {91, 13, Zeros(13)},
                   {104, 2, "00"},
                   {106, 2, ""},
                   {108, 1, "4"},
                   {109, 2, "01"},
                   {111, 10, "NF10"},
                   {121, 6, "100325"},
                   {127, 13, "0000000015075"},
                   {140, 3, "246"},
                   {143, 4, "0000"},
                   {147, 1, "0"},
                   {148, 2, "03"},
                   {150, 1, "A"},
                   {151, 6, "200225"},
                   {157, 2, "10"},
                   {159, 2, "00"},
                   {161, 13, "0000000000025"},
                   {174, 6, "050325"},
                   {180, 13, "0000000000150"},
                   {193, 13, Zeros(13)},
                   {206, 13, Zeros(13)},
                   {219, 2, "01"},
                   {221, 14, "00012345678909"},
                   {235, 30, "JOSE DA CONCEICAO"},
                   {265, 10, ""},
                   {275, 40, "RUA A 10 SALA 2"},
                   {315, 12, "CENTRO"},
                   {327, 8, "13010000"},
                   {335, 15, "CAMPINAS"},
                   {350, 2, "SP"},
                   {352, 30, ""},
                   {382, 10, ""},
                   {392, 2, "00"},
                   {394, 1, "0"},
                   {395, 6, "000002"}});
  // The trailer carries only its mark and the running number: 1 + 393 + 6 = 400.
  EXPECT_EQ(r[2], "9" + Brancos(393) + "000003");
}

// Each row changes one thing on the standard title and checks only the positions that depend on
// it; the complete detail is covered by the test before.
TEST_F(ABCBrasil, Remessa400CasosDoDetalhe) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> preparar;
    std::vector<CampoPosicao> esperado;
  };
  const Caso casos[] = {
      {"multa fixa", [](TVozuTitulo* t) {
         // With a fixed fine the percentage is turned into money: 2 percent of 150.00 is 3.00,
         // written as 300 with kind "1". The percentual row instead writes the rate with four
         // decimals under kind "2", so 2.5 becomes 25000.
         t->MultaValorFixo = true;
         t->PercentualMulta = 2;
         t->SetValorDocumento(Currency::FromDouble(150));
       },
       {{90, 1, "1"}, {91, 13, "0000000000300"}, {104, 2, "01"}}},
      {"multa percentual", [](TVozuTitulo* t) { t->PercentualMulta = 2.5; },
       {{90, 1, "2"}, {91, 13, "0000000025000"}, {104, 2, "01"}}},
      {"carteira 121", [](TVozuTitulo* t) { t->SetCarteira("121"); }, {{108, 1, "6"}}},
      {"carteira 109", [](TVozuTitulo* t) { t->SetCarteira("109"); }, {{108, 1, "0"}}},
      {"espécie sem código", [](TVozuTitulo* t) { t->EspecieDoc = "XY"; }, {{148, 2, "XY"}}},
      {"espécie OUT", [](TVozuTitulo* t) { t->EspecieDoc = "OUT"; }, {{148, 2, "99"}}},
      {"protesto por data", [](TVozuTitulo* t) { t->SetDataProtesto(EncodeDate(2025, 3, 15)); },
       {{157, 2, "00"}, {392, 2, "05"}}},
      {"baixa", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar; }, {{109, 2, "02"}}},
      {"não protestar", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaNaoProtestar; },
       {{109, 2, "10"}}},
      {"alterar valor", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo; },
       {{109, 2, "47"}}},
      {"avalista sem documento", [](TVozuTitulo* t) { t->Sacado()->SacadoAvalista()->NomeAvalista = "Fiador"; },
       {{2, 2, "02"}, {4, 14, "12345678000195"}, {352, 30, Brancos(24) + "FIADOR"}}},
      {"avalista com documento",
       [](TVozuTitulo* t) {
         // A guarantor with a document takes over the identification at position 2: kind "03" and
         // the number filled to 14 places. One with only a name leaves the assignor there, and the
         // name goes to the end of the 30 places at 352.
         TVozuSacadoAvalista* a = t->Sacado()->SacadoAvalista();
         a->NomeAvalista = "Fiador";
         a->Pessoa = TVozuPessoa::pFisica;
         a->CNPJCPF = "987.654.321-00";
       },
       {{2, 2, "03"}, {4, 14, "00098765432100"}}},
  };
  for (const Caso& k : casos) {
    TVidoZizave& b = boleto;
    // Empties the list so that record 1 is the title of this row and not one left by an earlier
    // row.
    b.ListadeBoletos()->Clear();
    k.preparar(Titulo());
    const std::vector<std::string> r = Remessa(L::c400);
    // A lower bound instead of an exact count, since optional records may follow the detail. The
    // check below needs only record 1.
    ASSERT_GE(r.size(), 3u) << k.nome;
    Confere(r[1], 400, k.esperado, k.nome);
  }
}

// Gives the first title every optional record and puts a second title after it. The eight records
// are the header, the detail, the guarantor, the messages, two for the invoices, the second detail
// and the trailer.
TEST_F(ABCBrasil, Remessa400AvalistaMensagensENotas) {
  TVozuTitulo* t = Titulo();
  TVozuSacadoAvalista* a = t->Sacado()->SacadoAvalista();
  a->Pessoa = TVozuPessoa::pJuridica;
  a->CNPJCPF = "11.222.333/0001-81";
  a->Logradouro = "Av Sete";
  a->Numero = "1";
  a->Bairro = "Sé";
  a->CEP = "40000-000";
  a->Cidade = "Salvador";
  a->UF = "BA";
  // Six lines for the five places of 69 that a message record has: the sixth is not written. As
  // Informativo has lines, the text in Mensagem does not appear either.
  t->Informativo = {"linha a", "linha b", "c", "d", "e", "sexta"};
  t->Mensagem = {"mensagem que não vai"};
  // Four invoices, one more than fits in a record, so that a second invoice record is needed and
  // its empty groups can be checked.
  for (int i = 1; i <= 4; ++i) {
    TVozuDadosNFe* n = t->CriarNFeNaLista();
    n->NumNFe = "NF" + std::to_string(i);
    n->ValorNFe = Currency::FromDouble(10.5 * i);
    n->EmissaoNFe = EncodeDate(2025, 2, i);
    n->ChaveNFe = "35" + std::to_string(i);
  }
  // Its detail has to come after all the optional records of the first title, which the check of
  // record 6 shows.
  TVozuTitulo* segundo = Titulo("2");
  (void)segundo;
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 8u);
  // The running number counts every record of the file, optional ones included, starting at 1 in
  // the header.
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].size(), 400u) << i;
    char seq[7];
    // Six digits and the terminating null fill the seven bytes of the buffer.
    std::snprintf(seq, sizeof seq, "%06zu", i + 1);
    EXPECT_EQ(Pos(r[i], 395, 400), seq) << i;
  }
  EXPECT_EQ(Pos(r[1], 2, 17), "04" "11222333000181");
  Confere(r[2], 400,
                  {{1, 1, "5"},
                   {2, 120, ""},
                   {122, 2, "04"},
                   {124, 14, "11222333000181"},
                   {138, 40, "AV SETE 1"},
                   {178, 12, "SE"},
                   {190, 8, "40000000"},
                   {198, 15, "SALVADOR"},
                   {213, 2, "BA"},
                   {215, 180, ""}});
  Confere(r[3], 400,
                  {{1, 2, "20"}, {3, 69, "LINHA A"}, {72, 69, "LINHA B"}, {141, 69, "C"}, {210, 69, "D"},
                   {279, 69, "E"}, {348, 47, ""}});
  // Invoices keep their case; three per record, an empty group is 15 blanks and 65 zeros.
  Confere(r[4], 400,
                  {{1, 1, "4"},
                   {2, 15, "NF1"},
                   {17, 13, "0000000001050"},
                   {30, 8, "01022025"},
                   {38, 44, Zeros(41) + "351"},
                   {82, 15, "NF2"},
                   {162, 15, "NF3"},
                   {242, 153, ""}});
  // A group takes 15 + 13 + 8 + 44 = 80 places, so the groups start at 2, 82 and 162. Only the
  // first is used here; the other two show the filling.
  Confere(r[5], 400, {{2, 15, "NF4"}, {82, 15, ""}, {97, 65, Zeros(65)}, {162, 15, ""}, {177, 65, Zeros(65)}});
  EXPECT_EQ(Pos(r[6], 1, 1), "1");
  EXPECT_EQ(Pos(r[7], 1, 1), "9");
}

// A message list holding only a blank line still writes its record;
// without lines there is none.
TEST_F(ABCBrasil, Remessa400MensagemEmBranco) {
  Titulo()->Mensagem = {""};
  std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 4u);
  // The mark "20", 392 blanks and the running number make up the 400 places, so the blank line
  // differs from no line only by the presence of the record.
  EXPECT_EQ(r[2], "20" + Brancos(392) + "000003");
  boleto.ListadeBoletos()->Clear();
  Titulo();
  // The new title has no message list, and the file falls back to header, detail and trailer.
  EXPECT_EQ(Remessa(L::c400).size(), 3u);
}

// One title with interest, fine, messages and an invoice gives nine records: file header, batch
// header, segments P, Q, R, S and Y, batch trailer and file trailer.
TEST_F(ABCBrasil, Remessa240PosicoesDoBanco) {
  // The headers are expected to show "JOaO": the accent is dropped but that letter keeps its lower
  // case. The CNAB 400 text, in contrast, comes out entirely in capitals.
  boleto.Cedente()->Nome = "João";
  TVozuTitulo* t = Titulo();
  // Written in cents with two decimals, 30 in segment P, while the fine of 2 percent goes to
  // segment R with four decimals, 20000.
  t->ValorMoraJuros = 0.3;
  t->DataMoraJuros = EncodeDate(2025, 3, 11);
  t->PercentualMulta = 2;
  t->DataMulta = EncodeDate(2025, 3, 11);
  t->Mensagem = {"Primeira", "Segunda"};
  TVozuDadosNFe* n = t->CriarNFeNaLista();
  n->NumNFe = "77";
  n->ValorNFe = Currency::FromDouble(150.75);
  n->EmissaoNFe = EncodeDate(2025, 2, 20);
  n->ChaveNFe = "CHAVE";
  const std::vector<std::string> r = Remessa(L::c240);
  ASSERT_EQ(r.size(), 9u);
  for (const std::string& l : r) EXPECT_EQ(l.size(), 240u);
  Confere(r[0], 240,
                  {{1, 8, "24600000"},
                   {9, 9, ""},
                   {18, 1, "2"},
                   {19, 14, "12345678000195"},
                   {33, 20, "CONV01"},
                   {53, 20, "CONV01"},
                   {73, 30, "JOaO"},
                   {103, 30, "BANCO ABC BRASIL"},
                   {133, 10, ""},
                   {143, 1, "1"},
                   {144, 8, Hoje("ddmmyyyy")},
                   {158, 6, "000007"},
                   {164, 3, "040"},
                   {167, 5, "00000"},
                   {172, 69, ""}});
  Confere(r[1], 240,
                  {{1, 8, "24600011"},
                   {9, 1, "R"},
                   {10, 2, "01"},
                   {12, 2, ""},
                   {14, 3, "030"},
                   {17, 1, ""},
                   {18, 1, "2"},
                   {19, 15, "012345678000195"},
                   {34, 20, "CONV01"},
                   {54, 20, "CONV01"},
                   {74, 30, "JOaO"},
                   {104, 80, ""},
                   {184, 8, "00000007"},
                   {192, 8, Hoje("ddmmyyyy")},
                   {200, 8, "00000000"},
                   {208, 33, ""}});
  // The numbering at position 9 restarts inside the batch, so the first segment is 1 although it
  // is the third record. Position 196 repeats the nosso-número with its digit appended,
  // "0000012345" and "1".
  Confere(r[2], 240,
                  {{1, 8, "24600013"},
                   {9, 5, "00001"},
                   {14, 1, "P"},
                   {15, 1, ""},
                   {16, 2, "01"},
                   {18, 20, "CONV01"},
                   {38, 1, "5"},
                   {39, 5, "00000"},
                   {44, 3, "007"},
                   {47, 10, "0000012345"},
                   {57, 1, "1"},
                   {58, 1, "1"},
                   {59, 4, "1222"},
                   {63, 15, "SEU1"},
                   {78, 8, "10032025"},
                   {86, 15, "000000000015075"},
                   {101, 6, "000000"},
                   {107, 2, "02"},
                   {109, 1, "N"},
                   {110, 8, "20022025"},
                   {118, 1, "1"},
                   {119, 8, "11032025"},
                   {127, 15, "000000000000030"},
                   {142, 1, "0"},
                   {143, 8, "00000000"},
                   {151, 45, Zeros(45)},
                   {196, 25, "00000123451"},
                   {221, 3, "300"},
                   {224, 4, "2000"},
                   {228, 2, "09"},
                   {230, 10, Zeros(10)},
                   {240, 1, ""}});
  // The payer's texts keep their upper and lower case here, unlike the payer's fields in the CNAB
  // 400 detail.
  Confere(r[3], 240,
                  {{1, 8, "24600013"},
                   {9, 5, "00002"},
                   {14, 4, "Q 01"},
                   {18, 1, "1"},
                   {19, 15, "000012345678909"},
                   {34, 40, "Pagador Vero"},
                   {74, 40, "Rua A 10Sala 2"},
                   {114, 15, "Centro"},
                   {129, 8, "13010000"},
                   {137, 15, "Campinas"},
                   {152, 2, "SP"},
                   {154, 1, "0"},
                   {155, 15, Zeros(15)},
                   {170, 40, ""},
                   {210, 3, "000"},
                   {213, 28, ""}});
  // The "2" marks a percentage, and the places before it are zero because the title sets no
  // further discounts.
  Confere(r[4], 240,
                  {{9, 5, "00003"},
                   {14, 4, "R 01"},
                   {18, 48, Zeros(48)},
                   {66, 1, "2"},
                   {67, 8, "11032025"},
                   {75, 15, "000000000020000"},
                   {90, 151, ""}});
  Confere(r[5], 240,
                  {{9, 5, "00004"},
                   {14, 4, "S 01"},
                   {18, 3, "101"},
                   {21, 70, "Primeira"},
                   {91, 70, "Segunda"},
                   {161, 2, "01"},
                   {163, 78, ""}});
  // Written because the title has an invoice; the test of the totals, whose titles have none,
  // finds four segments per title instead of five.
  Confere(r[6], 240,
                  {{9, 5, "00005"},
                   {14, 4, "Y 01"},
                   {18, 2, "52"},
                   {20, 15, "77"},
                   {35, 15, "000000000015075"},
                   {50, 8, "20022025"},
                   {58, 44, "CHAVE"},
                   {102, 15, ""},
                   {117, 67, Zeros(67)},
                   {184, 57, ""}});
  // The batch count includes its own header and trailer: 1 + 5 segments + 1 = 7. The number of
  // titles and their sum follow, 1 and 150.75 in cents over 17 places.
  Confere(r[7], 240,
                  {{1, 8, "24600015"},
                   {9, 9, ""},
                   {18, 6, "000007"},
                   {24, 6, "000001"},
                   {30, 17, Zeros(12) + "15075"},
                   {47, 69, Zeros(69)},
                   {116, 125, ""}});
  // The file trailer counts one batch and all nine records, itself included.
  Confere(r[8], 240,
                  {{1, 8, "24699999"}, {9, 9, ""}, {18, 6, "000001"}, {24, 6, "000009"}, {30, 6, "000000"}, {36, 205, ""}});
  // The remittance leaves the assignor registered, client-issued and scriptural.
  EXPECT_EQ(boleto.Cedente()->TipoCarteira, TVozuTipoCarteira::tctRegistrada);
  EXPECT_EQ(boleto.Cedente()->TipoDocumento, TVozuTipoDocumento::Escritural);
}

// The batch trailer holds four pairs of count and sum, each 6 + 17 = 23 places, starting at 24,
// 47, 70 and 93. A simple title of 100.00 goes to the first pair and a discounted one of 50.55 to
// the fourth.
TEST_F(ABCBrasil, Remessa240TotaisPorCaracteristica) {
  Titulo("1")->SetValorDocumento(Currency::FromDouble(100));
  TVozuTitulo* d = Titulo("2");
  d->SetValorDocumento(Currency::FromDouble(50.55));
  d->CaracTitulo = TVozuCaracTitulo::tcDescontada;
  const std::vector<std::string> r = Remessa(L::c240);
  // Two titles with the four segments P, Q, R and S each, plus two headers and two trailers, make
  // 8 + 4 = 12.
  ASSERT_EQ(r.size(), 12u);
  const std::string& lote = r[10];
  // The batch counts its eight segments, its header and its trailer.
  EXPECT_EQ(Pos(lote, 18, 23), "000010");
  EXPECT_EQ(Pos(lote, 24, 46), "000001" "00000000000010000");
  EXPECT_EQ(Pos(lote, 47, 92), Zeros(46));
  EXPECT_EQ(Pos(lote, 93, 115), "000001" "00000000000005055");
  EXPECT_EQ(Pos(r[11], 24, 29), "000012");
  // Record 6 is segment P of the second title, after two headers and the four segments of the
  // first. Its code "4" agrees with the pair that received the amount.
  EXPECT_EQ(Pos(r[6], 58, 58), "4");
  // A second remittance carries only its own titles.
  boleto.ListadeBoletos()->Clear();
  Titulo("3");
  const std::vector<std::string> outra = Remessa(L::c240);
  ASSERT_EQ(outra.size(), 8u);
  // The totals begin at zero again: one title of 150.75 and an empty fourth pair. Sums kept from
  // the first remittance would show up here.
  EXPECT_EQ(Pos(outra[6], 18, 46), "000006" "000001" "00000000000015075");
  EXPECT_EQ(Pos(outra[6], 93, 98), "000000");
}

// A characteristic or payer kind without a code writes the field's zero
// and keeps the record's width; the title enters no total.
TEST_F(ABCBrasil, Remessa240SemCodigoEscreveOPreenchimento) {
  TVozuTitulo* t = Titulo();
  t->CaracTitulo = TVozuCaracTitulo::tcVendor;
  t->Sacado()->Pessoa = TVozuPessoa::pNenhum;
  // A guarantor with a number but of no kind is a blank.
  t->Sacado()->SacadoAvalista()->Pessoa = TVozuPessoa::pNenhum;
  // With the number present but no kind, position 154 is a blank and the number is still written
  // in its 15 places. A title without any guarantor has "0" there instead.
  t->Sacado()->SacadoAvalista()->CNPJCPF = "11222333000181";
  const std::vector<std::string> r = Remessa(L::c240);
  ASSERT_EQ(r.size(), 8u);
  for (const std::string& l : r) EXPECT_EQ(l.size(), 240u);
  EXPECT_EQ(Pos(r[2], 58, 58), "0");
  EXPECT_EQ(Pos(r[3], 18, 18), "0");
  EXPECT_EQ(Pos(r[3], 154, 169), " 011222333000181");
  // Six records are counted, yet the four pairs of totals stay zero, because a characteristic
  // without a code belongs to none of them.
  EXPECT_EQ(Pos(r[6], 18, 115), "000006" + Zeros(92));
}

// The seven places are the protest code, two places of days, the write-off code and three zeros:
// "9103000" reads as 9, 10, 3 and 000.
TEST_F(ABCBrasil, Remessa240ProtestoEBaixa) {
  struct Caso {
    const char* instrucao1;
    const char* instrucao2;
    int diasProtesto;  // after the due date; 0 for none
    const char* posicoes221a227;
    const char* erro;
  };
  // Without a protest date the first instruction is not looked at, so "4" passes and the code is 3
  // with no days. With a date it has to be valid or the remittance raises. The second instruction
  // is checked either way; left empty it becomes 2. Blanks around a code are ignored, as " 9 "
  // shows.
  const Caso casos[] = {
      {"", "", 10, "1102000", ""},
      {" 9 ", "3", 10, "9103000", ""},
      {"", "", 120, "1122000", ""},
      {"", "", 0, "3002000", ""},
      {"4", "", 10, "", "Código de protesto informado incorretamente!"},
      {"4", "", 0, "3002000", ""},
      {"", "5", 0, "", "Código de Baixa/Devolução informado incorretamente!"},
  };
  for (const Caso& k : casos) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    t->Instrucao1 = k.instrucao1;
    t->Instrucao2 = k.instrucao2;
    // Counted from the due date, since the record holds a number of days and not the date itself.
    if (k.diasProtesto > 0) t->SetDataProtesto(t->Vencimento() + k.diasProtesto);
    // Rows that expect a message end here: the remittance raised before there were records to
    // compare.
    if (*k.erro != '\0') {
      EXPECT_EQ(Mensagem([&] { Remessa(L::c240); }), k.erro) << k.instrucao1 << "/" << k.instrucao2;
      continue;
    }
    const std::vector<std::string> r = Remessa(L::c240);
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(Pos(r[2], 221, 227), k.posicoes221a227) << k.instrucao1 << "/" << k.instrucao2 << " " << k.diasProtesto;
  }
}

// A CNAB 400 return header and a detail at the bank's positions.
std::string Cabecalho400(const std::string& banco = "246") {
  // Starts from blanks so that only the fields a test needs are filled; Por then writes at
  // positions counted from 1. The bank is a parameter so that a file of another bank can be built.
  std::string l(400, ' ');
  Por(l, 1, "02RETORNO01COBRANCA");
  Por(l, 47, "CEDENTE DO ARQUIVO");
  Por(l, 77, banco);
  Por(l, 95, "050325");
  Por(l, 395, "000001");
  return l;
}
// A detail with a different amount in every field: 0.10, 0.20, 0.30 and 0.40 for tax, rebate,
// discount and interest. Two fields read from each other's place would then give a wrong value
// instead of passing unnoticed.
std::string Detalhe400(const std::string& ocorrencia, const std::string& motivos = "000000") {
  std::string l(400, ' ');
  Por(l, 1, "102" "12345678000195" + Texto("TRANSMISSAO123", 20) + Texto("SEU9", 25) + "0000012345");
  Por(l, 83, "110");
  // The characteristic stands at 108, the occurrence at 109, its date at 111 and the document
  // number at 117, so an occurrence of other than two characters would move the rest.
  Por(l, 108, "1" + ocorrencia + "040325" + Texto("DOC9", 10));
  Por(l, 147, "100325" "0000000015075");
  Por(l, 174, "03" "0000000000250");
  Por(l, 215, "0000000000010" "0000000000020" "0000000000030" "0000000015000" "0000000000040");
  // Three reasons of two characters each; the default of zeros means there are none.
  Por(l, 378, motivos);
  Por(l, 386, "060325");
  return l;
}

// Reads one detail and checks every field against the fixture. The record starting with "2" is
// there to be passed over: the count has to stay at one title.
TEST_F(ABCBrasil, Retorno400LeODetalhe) {
  LerRetorno({Cabecalho400(), Detalhe400("06"), std::string("2") + std::string(399, ' '), "9" + Brancos(399)});
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  // Text fields come back with their trailing blanks, so comparisons elsewhere have to allow for
  // the full width.
  EXPECT_EQ(t->SeuNumero, Texto("SEU9", 25));
  EXPECT_EQ(t->GetNossoNumero(), "0000012345");
  EXPECT_EQ(t->Carteira(), "110");
  EXPECT_EQ(t->NumeroDocumento, Texto("DOC9", 10));
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "04032025");
  // Code "03" is read back as "CH".
  EXPECT_EQ(t->EspecieDoc, "CH");
  EXPECT_EQ(t->CaracTitulo, TVozuCaracTitulo::tcSimples);
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "10032025");
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(150.75));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(t->ValorIOF, Currency::FromDouble(0.1));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(0.2));
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(0.3));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(150));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 0.4);
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032025");
  // The six zeros are three reasons "00", and each is skipped.
  EXPECT_TRUE(t->MotivoRejeicaoComando.empty());
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
}

TEST_F(ABCBrasil, Retorno400CasosDoArquivo) {
  // Rejection reasons: "00" skipped, blanks kept with their (empty) text.
  LerRetorno({Cabecalho400(), Detalhe400("03", "0500  "), "9" + Brancos(399)});
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  // The two lists run in parallel, one description per reason, so a reason without a text still
  // adds an empty entry to keep the indexes equal.
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"05", "  "}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"CÓDIGO DE MOVIMENTO INVÁLIDO", ""}));

  // Zeros keep the default due date and leave no credit date.
  std::string zeros = Detalhe400("06");
  Por(zeros, 147, "000000");
  Por(zeros, 386, "000000");
  LerRetorno({Cabecalho400(), zeros, "9" + Brancos(399)});
  // Fetched again because each reading starts a new list; the pointer from the reading before must
  // not be used any more.
  t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->DataCredito, 0);

  // The component refuses another bank's file first; the layout's own check answers when called alone.
  boleto.LayoutRemessa = L::c400;
  // Calls the layout's reader directly. The file name in the message was left by the earlier
  // LerRetorno, which is why this check comes after one.
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno400({Cabecalho400("237"), Detalhe400("06"), "9" + Brancos(399)}); }),
            "abc.retnão é um arquivo de retorno do ABC Brasil");
  boleto.Cedente()->CodigoCedente = "OUTRO";
  // The code is taken from the detail with its full 20 places, so the message shows the blanks
  // after it.
  EXPECT_EQ(Mensagem([&] { LerRetorno({Cabecalho400(), Detalhe400("06"), "9" + Brancos(399)}); }),
            "O Código de cedente do arquivo TRANSMISSAO123       não é o mesmo do componente OUTRO.");
  // With this switch the assignor is taken from the file instead of being compared with it, so the
  // same records that were refused just before are now accepted.
  boleto.LeCedenteRetorno = true;
  LerRetorno({Cabecalho400(), Detalhe400("06"), "9" + Brancos(399)});
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "TRANSMISSAO123");
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE DO ARQUIVO");

  // A blank characteristic stops the reading; the titles before stay.
  std::string semCaracteristica = Detalhe400("06");
  Por(semCaracteristica, 108, " ");
  EXPECT_NE(Mensagem([&] { LerRetorno({Cabecalho400(), Detalhe400("02"), semCaracteristica, "9" + Brancos(399)}); }),
            "(nada lançado)");
  // The complete title and the one being read when the exception came: a title is already in the
  // list before its fields have all been read.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
}

// A CNAB 240 file header. The bank and the assignor's number are parameters because the reader
// refuses a file on either of them; the 42 at the end is the file number.
std::string Cabecalho240(const std::string& banco = "246", const std::string& cnpj = "12345678000195") {
  std::string l(240, ' ');
  Por(l, 1, banco + "00000");
  Por(l, 18, "2" + cnpj + Texto("CONV01", 20));
  Por(l, 73, Texto("CEDENTE DO ARQUIVO", 30));
  Por(l, 143, "2" "05032025" "101010" "000042");
  return l;
}
// Segment T holds the title: occurrence at 16, nosso-número at 47, payer at 133 and the reasons at
// 214. The reasons have ten places, five codes of two characters.
std::string SegmentoT(const std::string& ocorrencia, const std::string& motivos = Zeros(10)) {
  std::string l(240, ' ');
  Por(l, 1, "24600013" "00001" "T " + ocorrencia);
  Por(l, 47, "0000012345" "1" "1" + Texto("SEU9", 15) + "10032025" "000000000015075");
  Por(l, 133, "1" "000012345678909" + Texto("Pagador", 40));
  Por(l, 199, "000000000000250");
  Por(l, 214, motivos);
  return l;
}
// Segment U holds the money and the dates that belong to the T before it. As in Detalhe400, every
// amount differs so that exchanged fields are noticed.
std::string SegmentoU() {
  std::string l(240, ' ');
  Por(l, 1, "24600013" "00002" "U 06");
  Por(l, 18, "000000000000040" "000000000000030" "000000000000020" "000000000000010" "000000000015000");
  Por(l, 108, "000000000000005" "000000000000006" "04032025" "06032025");
  return l;
}

// The first U comes before any T and creates no title, so four segments give two titles. The
// second U completes the T just before it, and the last T stays without one.
TEST_F(ABCBrasil, Retorno240LeOsSegmentos) {
  LerRetorno({Cabecalho240(), SegmentoU(), SegmentoT("06"), SegmentoU(), SegmentoT("02", "01  00AB  "),
              "24699999" + Brancos(232)});
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  // Taken from the agreement field of the header with all its 20 places, replacing the code the
  // fixture had set.
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, Texto("CONV01", 20));
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE DO ARQUIVO            ");
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "0000012345");
  EXPECT_EQ(t->SeuNumero, Texto("SEU9", 15));
  // One field of the segment fills both numbers, since the segment has no separate document number
  // in this fixture.
  EXPECT_EQ(t->NumeroDocumento, Texto("SEU9", 15));
  // The single digit at position 58 is widened to the three places of a carteira.
  EXPECT_EQ(t->Carteira(), "001");
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(150.75));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "10032025");
  EXPECT_EQ(t->Sacado()->CNPJCPF, "000012345678909");
  EXPECT_EQ(t->Sacado()->NomeSacado, "Pagador");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 0.4);
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(0.3));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(0.2));
  EXPECT_EQ(t->ValorIOF, Currency::FromDouble(0.1));
  // The one paid amount of segment U is stored in both ValorPago and ValorRecebido.
  EXPECT_EQ(t->ValorPago, Currency::FromDouble(150));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(150));
  EXPECT_EQ(t->ValorOutrasDespesas, Currency::FromDouble(0.05));
  EXPECT_EQ(t->ValorOutrosCreditos, Currency::FromDouble(0.06));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "04032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032025");
  // The second T has no U: nothing paid, no occurrence date.
  TVozuTitulo* s = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(s->ValorPago, Currency{});
  EXPECT_EQ(s->DataOcorrencia, 0);
  // The ten places "01  00AB  " are read in pairs. Here both blanks and "00" are skipped, whereas
  // the CNAB 400 reading keeps blanks as a reason.
  EXPECT_EQ(s->MotivoRejeicaoComando, (std::vector<std::string>{"01", "AB"}));
  EXPECT_EQ(s->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"BANCO INVÁLIDO", "SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"}));
}

TEST_F(ABCBrasil, Retorno240CasosDoArquivo) {
  const std::string fim = "24699999" + Brancos(232);
  // For this occurrence the first eight characters form one reason and are not split into pairs;
  // the "XX" after them is left out. The reason also serves as its own description.
  LerRetorno({Cabecalho240(), SegmentoT("37", "DDA12345XX"), fim});
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoTituloDDARecusadoCIP);
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"DDA12345"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"DDA12345"}));

  // An occurrence the layout does not know, with a reason, reads "Outros Motivos".
  LerRetorno({Cabecalho240(), SegmentoT("15", "05" + Zeros(8)), fim});
  t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"05 - Outros Motivos"}));

  boleto.LayoutRemessa = L::c240;
  // Called directly, as in the CNAB 400 test, to reach the layout's own bank check. The file name
  // comes from the readings above.
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno240({Cabecalho240("341"), fim}); }),
            "abc.ret não é um arquivo de retorno do banco\r\nBanco ABC Brasil");
  // The bank is right this time and only the assignor's number differs, so the message belongs to
  // the second check.
  EXPECT_EQ(Mensagem([&] { LerRetorno({Cabecalho240("246", "11222333000181"), fim}); }),
            "CNPJ\\CPF do arquivo inválido");
  boleto.LeCedenteRetorno = true;
  // The same foreign number is accepted once the assignor is read from the file, and it comes back
  // punctuated although the header holds digits only.
  LerRetorno({Cabecalho240("246", "11222333000181"), SegmentoT("06"), fim});
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "11.222.333/0001-81");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

}  // namespace
}  // namespace vero::boleto::teste
