// Banco Safra on the bank-237 layout: the "P" digit over carteira, year
// and number, the barcode of bank 237, the printed fields, the tables, the
// CNAB 400 records at the bank's positions (written out here) and the
// return of bank 422, with a remittance read back.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSafraBradesco.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using SB = TVozuBancoSafraBradesco;

std::string Texto(std::string texto, size_t largura) {
  // resize does both jobs: it cuts a text longer than the width and fills a shorter one with
  // blanks. It counts bytes, so an accented letter in UTF-8 would take two positions.
  texto.resize(largura, ' ');
  return texto;
}

std::vector<std::string> Registros(const std::string& texto) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < texto.size();) {
    const size_t fim = texto.find("\r\n", p);
    // Text after the last line end is dropped. A final record written without CR LF would
    // therefore leave the list one short and fail the size checks of the tests.
    if (fim == std::string::npos) break;
    linhas.push_back(texto.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

// Turns the outcome of a call into text, so that a refusal and a normal return can be compared in
// the same way. Exceptions not derived from std::exception pass through and fail the test.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

// Fixture for the bank-237 layout, with CNAB 400 chosen from the start. A new object is built for
// each test, so titles and settings do not carry over between tests.
class SafraBradesco : public ::testing::Test {
 protected:
  SafraBradesco() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSafraBradesco);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("1234567");
    c->ContaDigito = "8";
    // The code repeats the branch and account: 1234, a zero, 1234567, a zero and the digit 8. The
    // return tests rely on this, since an altered digit inside the account part is reported as
    // another account.
    c->CodigoCedente = "12340123456708";
    boleto.LayoutRemessa = L::c400;
  }
  // The cast is unchecked and holds because the constructor chose cobSafraBradesco. BancoDoSwitch
  // confirms the class with a dynamic_cast.
  SB& Banco() { return *static_cast<SB*>(boleto.Banco()->BancoClass()); }
  // Each call adds a title to the list, and Remessa writes every title found there. A test that
  // runs several cases has to clear the list between them.
  TVozuTitulo* Titulo(const std::string& nossoNumero = "1") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("09");
    t->SetNossoNumero(nossoNumero);
    t->NumeroDocumento = "NF10";
    t->SeuNumero = "SEU1";
    // The year of this date goes into the number: 24 enters the check digit, the free field and
    // the printed form.
    t->DataDocumento = EncodeDate(2024, 2, 20);
    t->SetVencimento(EncodeDate(2024, 3, 1));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Av Brasil";
    s->Numero = "200";
    s->Bairro = "Centro";
    s->Cidade = "Campinas";
    s->UF = "SP";
    s->CEP = "13010-000";
    return t;
  }
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "safra.rem";
    // The 5 is the remittance number and comes back as 005 at position 392 of the header, detail
    // and trailer.
    boleto.GerarRemessaStream(5, saida);
    return Registros(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(SafraBradesco, BancoDoSwitch) {
  EXPECT_NE(dynamic_cast<SB*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobSafraBradesco).Classe, "TVozuBancoSafraBradesco");
  // Two bank numbers are in use: 237 goes into the barcode, and the corresponding bank, 422,
  // identifies the file in the remittance and return headers.
  EXPECT_EQ(boleto.Banco()->Numero(), 237);
  EXPECT_EQ(boleto.Banco()->Digito(), 2);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banco Safra");
  EXPECT_EQ(boleto.Banco()->NumeroCorrespondente(), 422);
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 9);
  EXPECT_EQ(Banco().TamanhoAgencia, 4);
  EXPECT_EQ(Banco().TamanhoConta, 7);
  EXPECT_EQ(Banco().TamanhoCarteira, 2);
  EXPECT_EQ(Banco().LayoutVersaoArquivo, 0);
  EXPECT_EQ(Banco().CodigosMoraAceitos, "12");
}

TEST_F(SafraBradesco, DigitoDoNossoNumero) {
  struct Caso {
    const char* nosso;
    const char* digito;
  };
  // Carteira 09 and year 24 before the number, weights 2 to 7; rest 1 gives "P".
  for (const Caso& k : {Caso{"000000001", "2"}, Caso{"000000002", "0"}, Caso{"000000008", "P"}})
    EXPECT_EQ(Banco().DigitoNossoNumero(Titulo(k.nosso)), k.digito) << k.nosso;
}

TEST_F(SafraBradesco, CodigoDeBarrasECamposImpressos) {
  TVozuTitulo* t = Titulo("1");
  t->SetVencimento(EncodeDate(2000, 7, 3));  // factor 1000
  t->SetValorDocumento(Currency::FromDouble(10));
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  // Read in parts: 237, currency 9, general digit 2, factor 1000, amount 0000001000, then the free
  // field 1234, 09, 24, 000000001, 1234567 and 0. The year comes from the document date, not from
  // the due date of 2000.
  EXPECT_EQ(barras, "23792100000000010001234092400000000112345670");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  EXPECT_EQ(barras.find("422"), std::string::npos);
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "09/24 000000001-2");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234-5/1234567-8");
}

// The outside validator takes each barcode and line; a digit changed in
// the line is refused, so it judges.
TEST_F(SafraBradesco, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  for (const char* nosso : {"1", "2", "8", "999999999"}) {
    // The amounts go from one cent to 99999999.99, which fills the ten digits the barcode has for
    // it.
    for (const double valor : {0.01, 150.75, 99999999.99}) {
      TVozuTitulo* t = Titulo(nosso);
      t->SetValorDocumento(Currency::FromDouble(valor));
      const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
      codigos.push_back(barras);
      codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
    }
  }
  // Index 1 is the typed line of the first title, because barcode and line are pushed in pairs.
  std::string errada = codigos[1];
  // A 9 becomes 8 and another digit goes up by one, so the character surely changes and stays a
  // digit. The fourth character belongs to the first field of the line, which has a check digit of
  // its own.
  errada[3] = errada[3] == '9' ? '8' : static_cast<char>(errada[3] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  ASSERT_EQ(juizo.size(), codigos.size());
  // The bound is written as i + 1 to leave out the altered line, which was pushed last and is
  // judged separately below.
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

TEST_F(SafraBradesco, Tabelas) {
  struct Caso {
    int codigo;
    T tipo;
    const char* texto;
  };
  for (const Caso& k : {Caso{2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
                        Caso{3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
                        Caso{11, T::toRetornoTituloEmSer, "11-Titulos em Ser (Para Arquivo Mensal)"},
                        Caso{20, T::toRetornoRecebimentoInstrucaoSustarProtesto,
                             "20-Confirmacao de Instrucao de Sustacao de Protesto"},
                        Caso{43, T::toRetornoDespesasProtesto, "43-Despesa de Cartorio"}}) {
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(k.codigo), k.tipo) << k.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(k.tipo), ZerosEsquerda(k.codigo, 2)) << k.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(k.tipo), k.texto) << k.codigo;
  }
  // Code 4 has no entry and reads as toRetornoOutrasOcorrencias. In the other direction a type
  // without an entry falls back to the text of code 02.
  EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(4), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoAlteracaoSeuNumero), "02-Entrada Confirmada");

  struct Motivo {
    T tipo;
    int codigo;
    const char* texto;
  };
  // The same text whatever the occurrence.
  for (const Motivo& k : {Motivo{T::toRetornoRegistroRecusado, 1, "001-Moeda Invalida"},
                          Motivo{T::toRetornoLiquidado, 1, "001-Moeda Invalida"},
                          Motivo{T::toRetornoLiquidado, 17, "017-CEP Nao Consta na Tabela Banco Correspondente"},
                          Motivo{T::toRetornoRegistroRecusado, 29, "029-Nosso Numero Com Digito de Controle Errado"},
                          Motivo{T::toRetornoBaixaAutomatica, 99, "099-Inclusao de Terceira Moeda Invalida"},
                          Motivo{T::toRetornoRegistroRecusado, 115,
                                 "115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"},
                          Motivo{T::toRetornoLiquidado, 100, "100 - Outros Motivos"}})
    EXPECT_EQ(Banco().DescricaoMotivoRejeicao(k.tipo, k.codigo), k.texto) << k.codigo;

  // Inside this test the name hides the fixture's Remessa method, so no remittance can be
  // generated below this point without qualifying the call.
  struct Remessa {
    int codigo;
    T tipo;
  };
  // Codes 16 and 1 both read as toRemessaRegistrar. 1 is its own code, and 16 shows what a code
  // without an entry becomes.
  for (const Remessa& k : {Remessa{2, T::toRemessaBaixar}, Remessa{7, T::toRemessaAlterarUsoEmpresa},
                           Remessa{8, T::toRemessaAlterarSeuNumero}, Remessa{10, T::toRemessaNaoProtestar},
                           Remessa{11, T::toRemessaDispensarJuros}, Remessa{16, T::toRemessaRegistrar},
                           Remessa{1, T::toRemessaRegistrar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(k.codigo), k.tipo) << k.codigo;
}

// Pins the three records of a one-title remittance. The lower-case payer must come out raised, and
// instruction 6 filled to 06.
TEST_F(SafraBradesco, Remessa400PosicoesDoBanco) {
  TVozuTitulo* t = Titulo("123");
  t->Instrucao1 = "6";
  t->Instrucao2 = "10";
  // The protest date is five days after the due date of 2024-03-01, which gives the 05 at
  // positions 106 and 107. The days are written because the second instruction is 10.
  t->SetDataProtesto(EncodeDate(2024, 3, 6));
  t->ValorMoraJuros = 1.25;
  t->PercentualMulta = 2;
  t->DataMulta = EncodeDate(2024, 3, 2);
  t->ValorAbatimento = Currency::FromDouble(1.5);
  t->Sacado()->NomeSacado = "pagador vero";
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 3u);
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA" + Brancos(7)},
                   {27, 20, "12340123456708" + Brancos(6)},
                   {47, 30, Texto("CEDENTE VERO", 30)},
                   {77, 18, "422BANCO SAFRA    "},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 291, Brancos(291)},
                   {392, 9, "005000001"}},
                  "header 400");
  // Both bank numbers occur in the detail: 237 with branch and digit from 140, and 422 at 389. The
  // document field at 111 holds SeuNumero, SEU1, and not the NF10 of NumeroDocumento.
  ConferePosicoes(r[1], 400,
                  {{1, 31, "101" "12345678000195" "12340123456708"},
                   {32, 31, Brancos(31)},
                   {63, 9, "000000123"},
                   {72, 30, Brancos(30)},
                   {102, 19, "000 051" "01" "SEU1      "},
                   {121, 19, "010324" "0000000015075"},
                   {140, 17, "237" "12345" "01" "N" "200224"},
                   {157, 17, "06" "10" "0000000000125"},
                   {174, 45, "000000" + Zeros(13) + Zeros(13) + "020324" "0200" "150"},
                   {219, 16, "01" "00012345678909"},
                   {235, 40, Texto("PAGADOR VERO", 40)},
                   {275, 40, Texto("AV BRASIL 200", 40)},
                   {315, 12, Texto("CENTRO", 12)},
                   {327, 8, "13010000"},
                   {335, 17, Texto("CAMPINAS", 15) + "SP"},
                   {352, 37, Brancos(37)},
                   {389, 12, "422" "005" "000002"}},
                  "detalhe 400");
  // The trailer counts one title and totals 150.75 in fifteen digits. The record number 3 includes
  // header and trailer.
  ConferePosicoes(r[2], 400, {{1, 368, "9" + Brancos(367)}, {369, 32, "00000001" "000000000015075" "005000003"}},
                  "trailer 400");
}

TEST_F(SafraBradesco, Remessa400CasosDoDetalhe) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> mudar;
    int de, ate;
    std::string esperado;
  };
  // Each case alters one fresh title and looks at a single field, with de and ate counted from 1
  // and both included. A species without an entry goes through as it is, ME, while dm and ds are
  // recognised in lower case.
  const Caso casos[] = {
      {"especie dm", [](TVozuTitulo* t) { t->EspecieDoc = "dm"; }, 148, 149, "01"},
      {"especie ME", [](TVozuTitulo* t) { t->EspecieDoc = "ME"; }, 148, 149, "ME"},
      {"especie ds", [](TVozuTitulo* t) { t->EspecieDoc = "ds"; }, 148, 149, "09"},
      {"protesto com instrução 10", [](TVozuTitulo* t) {
         t->Instrucao2 = "10";
         t->SetDataProtesto(EncodeDate(2024, 3, 6));
       }, 106, 107, "05"},
      {"protesto com instrução 06", [](TVozuTitulo* t) {
         // The same protest date as in the case before, but with 06 as second instruction the days
         // stay 00.
         t->Instrucao2 = "06";
         t->SetDataProtesto(EncodeDate(2024, 3, 6));
       }, 106, 107, "00"},
      {"abatimento de 150,00", [](TVozuTitulo* t) { t->ValorAbatimento = Currency::FromDouble(150); }, 216, 218,
       "150"},
      {"vinculada", [](TVozuTitulo* t) { t->CaracTitulo = TVozuCaracTitulo::tcVinculada; }, 108, 108, "2"},
      {"baixa", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar; }, 109, 110, "02"},
      {"valor alterado", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo; },
       109, 110, "31"},
      {"pagador jurídico", [](TVozuTitulo* t) { t->Sacado()->Pessoa = TVozuPessoa::pJuridica; }, 2, 3, "02"},
  };
  for (const Caso& k : casos) {
    // Record 1 is the first title of the list, so titles of earlier cases must be gone or their
    // detail would be compared again.
    boleto.ListadeBoletos()->Clear();
    k.mudar(Titulo());
    EXPECT_EQ(Pos(Remessa()[1], k.de, k.ate), k.esperado) << k.nome;
  }
}

TEST_F(SafraBradesco, Remessa240Recusada) {
  Titulo();
  // The fixture starts with CNAB 400 and its Remessa method leaves the layout alone, so this
  // setting stays in force for the call.
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Mensagem([&] { Remessa(); }), "Remessa CNAB240 não disponível para o Banco Safra");
}

// The remittance read back as the bank returns it: header and details
// copied, each title settled (06) on 05/03/24.
TEST_F(SafraBradesco, RetornoDaRemessa) {
  Titulo("1")->SetValorDocumento(Currency::FromDouble(10));
  Titulo("2")->SetValorDocumento(Currency::FromDouble(5.5));
  std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  Por(r[0], 1, "02RETORNO");
  for (size_t i = 1; i < 3; ++i) {
    // The copy is needed because d is rewritten in place: positions 121 to 139 are still read from
    // the remittance after 117 to 146 of d have been overwritten.
    const std::string remessa = r[i];
    std::string& d = r[i];
    // The ten characters of the remittance's document field are widened to the 25 positions that
    // the return has for SeuNumero.
    Por(d, 38, Texto(Pos(remessa, 111, 120), 25));
    Por(d, 109, "06" "050325");
    Por(d, 117, Pos(remessa, 111, 120));  // the remittance's own number
    Por(d, 127, Brancos(20));
    Por(d, 147, Pos(remessa, 121, 139));  // due date and amount
    Por(d, 166, Zeros(88));
    Por(d, 254, Pos(remessa, 127, 139));  // received
    Por(d, 267, Zeros(26));
    Por(d, 296, "060325");
  }
  std::string texto;
  for (const std::string& l : r) texto += l + "\r\n";
  // The return is read by a second component, so nothing found in it can be left over from
  // writing. Its branch, account and code must agree with the header, or the file would be
  // refused.
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSafraBradesco);
  lido.Cedente()->SetAgencia("1234");
  lido.Cedente()->SetConta("1234567");
  lido.Cedente()->CodigoCedente = "12340123456708";
  std::istringstream entrada(texto);
  lido.LerRetorno(entrada);
  EXPECT_EQ(lido.NumeroArquivo, 5);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  const double valores[] = {10, 5.5};
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* t = lido.ListadeBoletos()->GetObject(i);
    // The number was written at 63 to 71 and comes back with its nine digits, without the check
    // digit.
    EXPECT_EQ(t->NossoNumero(), "00000000" + std::to_string(i + 1));
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(valores[i]));
    EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(valores[i]));
    EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "01032024");
    EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "05032025");
    EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032025");
    // The remittance put SeuNumero into this field, so the document number read back is SEU1 with
    // the field's blanks kept.
    EXPECT_EQ(t->NumeroDocumento, Texto("SEU1", 10));
    EXPECT_EQ(t->SeuNumero, Texto("SEU1", 25));
    // One carteira character comes back, zero-filled to the layout's two.
    EXPECT_EQ(t->Carteira(), "01");
  }
  EXPECT_EQ(lido.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
}

TEST_F(SafraBradesco, RetornoCasosDoArquivo) {
  boleto.NomeArqRetorno = "sb.ret";
  std::string header(400, ' '), detalhe(400, ' ');
  Por(header, 1, "02RETORNO01COBRANCA");
  Por(header, 27, "12340123456708");
  Por(header, 77, "422BANCO SAFRA");
  Por(header, 95, "150325");
  Por(header, 392, "042000001");
  Por(detalhe, 1, "102" "12345678000195");
  Por(detalhe, 63, "000000123");
  // 000 means no reason, 9 is the carteira, and the occurrence 06, its date and the document
  // number follow. The cases below overwrite parts of this text.
  Por(detalhe, 105, "0009" "06" "150325" "NF10");
  Por(detalhe, 147, "100325" "0000000015075");
  struct Caso {
    const char* nome;
    std::function<void(std::string&, std::string&)> mudar;
    std::string erro;
    // The empty defaults let the cases that expect no reason leave these two fields out.
    std::vector<std::string> motivos = {}, textos = {};
  };
  // The three refusals come from the header. The last digit of the company code changed gives the
  // company message, and a digit changed inside the account part gives the branch and account
  // message instead.
  const Caso casos[] = {
      {"banco 237", [](auto& h, auto&) { Por(h, 77, "237"); }, "sb.ret não é um arquivo de retorno do Banco Safra"},
      {"outra empresa", [](auto& h, auto&) { Por(h, 27, "12340123456709"); }, "Código da Empresa do arquivo inválido."},
      {"outra conta", [](auto& h, auto&) { Por(h, 27, "12340123456608"); },
       "Agencia: 1234 \\ Conta: 1234566 do arquivo não correspondem aos dados do Cedente!"},
      {"sem motivo", [](auto&, auto&) {}, ""},
      {"motivo numa liquidação", [](auto&, auto& d) { Por(d, 105, "001"); }, "", {"001"}, {"001-Moeda Invalida"}},
  };
  for (const Caso& k : casos) {
    // Header and detail are copied for each case, so a change made by one does not reach the next.
    std::string h = header, d = detalhe;
    k.mudar(h, d);
    const std::vector<std::string> linhas{h, d, "9"};
    const std::string erro = Mensagem([&] { boleto.Banco()->ProcessarRetorno400(linhas); });
    EXPECT_EQ(erro, k.erro.empty() ? "(nada lançado)" : k.erro) << k.nome;
    // A refused file says nothing about titles, so the checks below are skipped for it.
    if (!k.erro.empty()) continue;
    // The last two cases run on the same component with no Clear between them, and still one title
    // is expected: each file read replaces the list.
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1) << k.nome;
    const TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
    // The reason 001 is kept although the title was settled, which is different from the bank's
    // own numbering in Safra_test.cpp.
    EXPECT_EQ(t->MotivoRejeicaoComando, k.motivos) << k.nome;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, k.textos) << k.nome;
    EXPECT_EQ(boleto.NumeroArquivo, 42);
  }
}

// The INI's bank section: 422 is Safra in its own numbering; the bank-237
// layout is reached by its index only, as 237 stays Bradesco.
TEST(SafraIni, NumeroEIndiceEscolhemOLayout) {
  struct Caso {
    const char* texto;
    TVozuTipoCobranca tipo;
    const char* nome;
  };
  // Both layouts answer with the name Banco Safra, so the name cannot tell them apart. The check
  // of the charge type is the one that does.
  for (const Caso& k : {Caso{"[Banco]\nNumero=422\n", TVozuTipoCobranca::cobBancoSafra, "Banco Safra"},
                        Caso{"[Banco]\nIndiceVozu=20\n", TVozuTipoCobranca::cobBancoSafra, "Banco Safra"},
                        Caso{"[Banco]\nIndiceVozu=21\n", TVozuTipoCobranca::cobSafraBradesco, "Banco Safra"},
                        Caso{"[Banco]\nNumero=237\n", TVozuTipoCobranca::cobBradesco, "BRADESCO"}}) {
    // A new component for each text, so that the bank comes from the INI alone and not from a case
    // before it.
    TVidoZizave boleto;
    EXPECT_NO_THROW(boleto.LerTextoIni(k.texto)) << k.texto;
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), k.tipo) << k.texto;
    EXPECT_EQ(boleto.Banco()->Nome(), k.nome) << k.texto;
  }
}

}  // namespace
}  // namespace vero::boleto::teste
