// Banco Inter: identity, nosso número length and digit by carteira, the
// published vectors, barcodes judged from outside, printed fields, the
// remittance file name, CNAB 240 refusal and the occurrence codes.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoInter.h"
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

// Runs the call and gives back the text of its exception. A call that throws nothing returns a
// marker instead of an empty text, so the comparison fails with a readable message. Something
// thrown that is not a std::exception passes through and fails the test by itself.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

class Inter : public ::testing::Test {
 protected:
  // The bank is chosen first, as the other members work through the object that choice creates.
  // Branch 0001 and CodigoCedente 1234567 appear in each expected free field, while the account
  // appears in the printed code and in the remittance.
  Inter() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoInter);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetAgencia("0001");
    c->AgenciaDigito = "9";
    c->SetConta("12345606");
    c->ContaDigito = "0";
    c->CodigoCedente = "1234567";
  }
  // The cast is not checked at run time. It holds because the constructor chose cobBancoInter; a
  // test that switches boleto to another bank must not call this afterwards.
  TVozuBancoInter& Banco() { return *static_cast<TVozuBancoInter*>(boleto.Banco()->BancoClass()); }
  // The carteira is set before the number because it decides the width: 12345678901 fits carteira
  // 112 but is one digit too long for the others. The due date and amount given here come back in
  // the remittance as 011016 and 0000000027615.
  TVozuTitulo* Titulo(const std::string& nosso, const std::string& carteira) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nosso);
    t->SetVencimento(EncodeDate(2016, 10, 1));
    t->SetValorDocumento(Currency::FromDouble(276.15));
    return t;
  }
  TVidoZizave boleto;
};

TEST_F(Inter, Identidade) {
  EXPECT_EQ(boleto.Banco()->Numero(), 77);
  EXPECT_EQ(Banco().Digito, 9);
  EXPECT_EQ(Banco().Nome, "INTER");
  EXPECT_EQ(Banco().TamanhoAgencia, 4);
  EXPECT_EQ(Banco().TamanhoConta, 9);
  EXPECT_EQ(Banco().TamanhoCarteira, 3);
  EXPECT_EQ(Banco().DefineLocalPagamento(), "Pagavel em qualquer banco até o vencimento.");
}

// Carteira 112 keeps eleven digits and prints its last as the digit; the
// others have ten and a modulo-10 digit over branch, carteira and number.
TEST_F(Inter, NossoNumeroPorCarteira) {
  struct Caso {
    std::string carteira, nosso, guardado, digito, impresso, campoLivre;
  };
  // For 458 in carteira 110 the sum is 8x2=16, counted as 1+6, then 5x1 and 4x2, which makes 20;
  // carteira 110 adds 3 and branch 0001 adds 1. From 24 to 30 is 6. For 112 the digit is left
  // empty, as it is the number's own last figure.
  const Caso casos[] = {
      {"110", "458", "0000000458", "6", "00019/110/0000000458-6", "0001110123456700000004586"},
      {"109", "123", "0000000123", "8", "00019/109/0000000123-8", "0001109123456700000001238"},
      {"112", "12345678901", "12345678901", "", "00019/112/1234567890-1", "0001112123456712345678901"},
  };
  for (const Caso& k : casos) {
    TVozuTitulo* t = Titulo(k.nosso, k.carteira);
    EXPECT_EQ(t->GetNossoNumero(), k.guardado) << k.carteira;
    // The width is a field of the bank object, which the titles share, and it follows the title
    // just read. That is why it is looked at after GetNossoNumero and within the same pass.
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum, k.carteira == "112" ? 11 : 10) << k.carteira;
    if (!k.digito.empty()) {
      EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), k.digito) << k.carteira;
    }
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), k.impresso) << k.carteira;
    EXPECT_EQ(Banco().ComporCampoLivre(t), k.campoLivre) << k.carteira;
    // The free field starts after the first 19 characters and runs to the end of the barcode: 4 +
    // 3 + 7 + 11 is 25 for each carteira, since ten digits and a check digit take the same room as
    // the eleven of 112.
    EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t).substr(19), k.campoLivre) << k.carteira;
  }
  // The account as stored, padded to nine; its digit is not shown.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), "00019/012345606");
}

// The width is the one of the title's own carteira, read with its number,
// whatever title was read before: a number stored under another carteira
// is padded to eleven once the title is of carteira 112.
TEST_F(Inter, LarguraDaCarteiraDoProprioTitulo) {
  TVozuTitulo* onze = Titulo("77", "110");
  onze->SetCarteira("112");
  TVozuTitulo* dez = Titulo("458", "110");
  // Reading this title leaves the bank at width ten. The next call on the other title has to set
  // eleven again by itself; with the old width 77 would lose a zero and print wrongly.
  dez->GetNossoNumero();
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(onze), "00019/112/0000000007-7");
  // Back to ten once more, so that the free field is tested from the same unfavourable state as
  // the printed number.
  dez->GetNossoNumero();
  EXPECT_EQ(Banco().ComporCampoLivre(onze), "0001112" "1234567" "00000000077");
}

TEST_F(Inter, SemNossoNumeroNaoHaCodigoDeBarras) {
  // An empty number and a plain 0 are both taken as not informed. The title has a due date and an
  // amount, so the number is the one thing that can cause the refusal.
  for (const char* nosso : {"", "0"}) {
    TVozuTitulo* t = Titulo(nosso, "110");
    EXPECT_EQ(Mensagem([&] { boleto.Banco()->ComporCodigoBarras(t); }), "Banco INTER Nosso Número não Informado")
        << nosso;
  }
}

TEST_F(Inter, VetoresPublicados) {
  // Counts the vectors met. Without it the test would pass with no comparison made if the set came
  // back empty.
  int vistos = 0;
  for (const auto& v : VetoresDoBanco("077")) {
    ++vistos;
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    const std::string id = v["id"];
    // The assignor is the same object on each pass and is overwritten in part: branch and code
    // come from the vector, the account stays the one of the fixture.
    TVozuCedente* c = boleto.Cedente();
    c->SetAgencia(conta["Agencia"].get<std::string>());
    c->CodigoCedente = v["beneficiario_args"]["codigoTransmissao"].get<std::string>();
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    // The date is text in the order year, month, day with one separator between them, hence the
    // offsets 0, 5 and 8.
    const std::string dia = e["anoMesDia"];
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"].get<std::string>()) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    // The free field is required of each vector, but barcode and typed line are compared just
    // where the vector brings them.
    if (v.contains("barcode")) {
      EXPECT_EQ(barras, v["barcode"].get<std::string>()) << id;
    }
    if (v.contains("linha_digitavel")) {
      EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"].get<std::string>()) << id;
    }
  }
  EXPECT_EQ(vistos, 12);
}

TEST_F(Inter, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  for (const auto& [nosso, carteira] : std::vector<std::pair<std::string, std::string>>{
           {"1", "110"}, {"9999999999", "109"}, {"12345678901", "112"}}) {
    // One cent and 99999999.99 are the ends of the range: the amount has ten digits in cents, and
    // the second value fills them with nines. With three numbers and two forms this makes 18
    // codes.
    for (const double valor : {0.01, 150.75, 99999999.99}) {
      TVozuTitulo* t = Titulo(nosso, carteira);
      t->SetValorDocumento(Currency::FromDouble(valor));
      const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
      codigos.push_back(barras);
      codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
    }
  }
  const std::vector<std::string> veredictos = JulgarBoletos(codigos);
  // An assertion that stops the test, because the loop below uses one index for both lists and
  // would read past the end of a shorter one.
  ASSERT_EQ(veredictos.size(), codigos.size());
  for (size_t i = 0; i < codigos.size(); ++i) EXPECT_EQ(veredictos[i], "ok") << codigos[i];
}

TEST_F(Inter, NomeDoArquivoSempreDoBanco) {
  struct Caso {
    int numero;
    std::string nome;
  };
  // The number is padded to seven digits but not cut: 12 becomes 0000012, and the eight digits of
  // 12345678 stay whole.
  const Caso casos[] = {{12, "CI400_001_0000012.rem"}, {12345678, "CI400_001_12345678.rem"}};
  for (const Caso& k : casos) {
    boleto.DirArqRemessa = "/tmp/remessas";
    // Set again on each pass, because NomeArquivoRemessa replaces it with the bank's name. The
    // call also stores the number in the bank, as the checks after it show, so asking for the name
    // changes state.
    boleto.NomeArqRemessa = "meu.rem";
    boleto.NumeroArquivo = k.numero;
    EXPECT_EQ(Banco().NomeArquivoRemessa(), "/tmp/remessas/" + k.nome);
    EXPECT_EQ(boleto.NomeArqRemessa, k.nome);
    EXPECT_EQ(Banco().NumeroRemessa, k.numero);
  }
}

TEST_F(Inter, Cnab240Recusado) {
  // The refusal comes before the content is judged: x and y in the next call are no return lines
  // at all, and the message is still the one about the layout.
  EXPECT_EQ(Mensagem([&] { Banco().MontarHeaderRemessa240(1); }), "Não permitido para o layout deste banco.");
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno240({"x", "y"}); }), "Não permitido para o layout deste banco.");
}

TEST_F(Inter, Ocorrencias) {
  struct Caso {
    T tipo;
    std::string codigo, descricao;
  };
  // The description follows the code, not the type. A partial settlement has code 07 and so reads
  // as a plain write-off, and the remittance type toRemessaBaixar has code 02 and reads as a
  // confirmed entry. Codes 11 and 93 exist but have no text.
  const Caso casos[] = {
      {T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {T::toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
      {T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
      {T::toRetornoBaixaSimples, "07", "07-Baixa Simples"},
      {T::toRetornoLiquidadoParcialmente, "07", "07-Baixa Simples"},
      {T::toRetornoTituloEmSer, "11", ""},
      {T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "93", ""},
      {T::toRemessaBaixar, "02", "02-Entrada Confirmada"},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(k.tipo), k.codigo) << k.codigo;
    EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(k.tipo), k.descricao) << k.codigo;
  }
  // Reading back is not the exact reverse: 7 gives the plain write-off, so a partial settlement
  // does not survive the round trip. An unknown code gives the type for none.
  const std::pair<int, T> retorno[] = {{2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado},
                                       {6, T::toRetornoLiquidado},          {7, T::toRetornoBaixaSimples},
                                       {4, T::toTipoOcorrenciaNenhum},      {99, T::toTipoOcorrenciaNenhum}};
  for (const auto& [codigo, tipo] : retorno) EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(codigo), tipo) << codigo;
  // The same number means something else in a remittance: 2 is a confirmed entry in the return and
  // a write-off here. An unknown code falls back to registration instead of none.
  const std::pair<int, T> remessa[] = {{2, T::toRemessaBaixar},
                                       {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
                                       {47, T::toRemessaCedenteSolicitaDispensaJuros},
                                       {1, T::toRemessaRegistrar},
                                       {99, T::toRemessaRegistrar}};
  for (const auto& [codigo, tipo] : remessa)
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
}

// Places a text at 1-based positions of a blank record.
std::string Em(std::string linha, size_t posicao, const std::string& texto) {
  // As many characters are replaced as the text has, so the record keeps its length while the text
  // fits. A position beyond the end of the record throws.
  linha.replace(posicao - 1, texto.size(), texto);
  return linha;
}

TEST_F(Inter, RetornoLidoNasPosicoesDoBanco) {
  std::string h(400, ' ');
  h = Em(Em(Em(h, 1, "02RETORNO"), 47, "CEDENTE DO ARQUIVO"), 77, "077");
  h = Em(h, 95, "061221");
  std::string d(400, ' ');
  // Detail fields by position: branch at 24, account in ten digits at 28, the title's own
  // reference at 38. The number follows at 71, carteira at 87, occurrence at 90 and its date, in
  // day, month, year, at 92.
  d = Em(Em(Em(Em(d, 1, "1"), 24, "0001"), 28, "0012345606"), 38, "SEU-42");
  d = Em(Em(Em(Em(d, 71, "0000000458"), 87, "110"), 90, "03"), 92, "071221");
  d = Em(Em(Em(Em(d, 98, "NF10"), 119, "010122"), 125, "0000000027615"), 160, "0000000027000");
  d = Em(Em(Em(Em(d, 173, "080122"), 182, "PAGADOR UM"), 227, "12345678909"), 241, "MOTIVO DA RECUSA");
  const std::string trailer = "9" + std::string(399, ' ');
  // With this set, the name in the header replaces the one the fixture gave the assignor.
  boleto.LeCedenteRetorno = true;
  Banco().ProcessarRetorno400({h, d, trailer});
  ASSERT_EQ(boleto.QuantidadeTitulos(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE DO ARQUIVO");
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2021, 12, 6));
  // Blanks are treated by field: the reference and the document number keep the padding of their
  // 25 and 10 characters, while the assignor's name above is trimmed.
  EXPECT_EQ(t->SeuNumero, "SEU-42" + std::string(19, ' '));
  EXPECT_EQ(t->NumeroDocumento, "NF10      ");
  EXPECT_EQ(t->Carteira(), "110");
  EXPECT_EQ(t->GetNossoNumero(), "0000000458");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  ASSERT_EQ(t->DescricaoMotivoRejeicaoComando.size(), 1u);
  // The reason comes as free text in the line itself and keeps its trailing blanks, so just its
  // first 16 characters are compared.
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando[0].substr(0, 16), "MOTIVO DA RECUSA");
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2021, 12, 7));
  EXPECT_EQ(t->Vencimento(), EncodeDate(2022, 1, 1));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(276.15));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(270.00));
  EXPECT_EQ(t->DataCredito, EncodeDate(2022, 1, 8));
  EXPECT_EQ(t->EspecieDoc, "DM");
  EXPECT_EQ(t->Sacado()->CNPJCPF, "12345678909");
}

// The nosso número is read with its eleventh position for carteira 112 or
// when the full number is asked for; the file's assignor only on request;
// a line that is no detail, and the last line, are not read.
TEST_F(Inter, RetornoNossoNumeroECedentePorCaso) {
  struct Caso {
    const char* nome;
    std::string carteira;
    bool completo, leCedente;
    std::string nosso, agencia, conta;
  };
  // All three cases read the same digits, 00000004587 from position 71. Carteira 110 stops after
  // ten, 112 takes eleven, and the full number asked for in carteira 109 brings eleven where ten
  // is the limit and is refused. Branch 0002 and account 987654321 arrive just where leCedente is
  // true.
  const Caso casos[] = {
      {"carteira 110", "110", false, false, "0000000458", "0001", "012345606"},
      {"carteira 112", "112", false, true, "00000004587", "0002", "987654321"},
      {"completo 109", "109", true, false, "erro", "0001", "012345606"},
  };
  std::string h(400, ' ');
  h = Em(Em(Em(Em(h, 1, "02RETORNO"), 47, "CEDENTE DO ARQUIVO"), 77, "077"), 95, "061221");
  for (const Caso& k : casos) {
    // A component for each case, so that the two reading options and the assignor taken from the
    // file do not carry over to the next one.
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoInter);
    b.Cedente()->SetAgencia("0001");
    b.Cedente()->SetConta("12345606");
    b.LerNossoNumeroCompleto = k.completo;
    b.LeCedenteRetorno = k.leCedente;
    std::string d(400, ' ');
    d = Em(Em(Em(Em(d, 1, "1"), 24, "0002"), 28, "0987654321"), 71, "00000004587");
    d = Em(Em(Em(d, 87, k.carteira), 90, "02"), 182, "PAGADOR UM");
    const std::string outro = Em(d, 1, "3");
    auto* banco = static_cast<TVozuBancoInter*>(b.Banco()->BancoClass());
    if (k.nosso == "erro") {
      EXPECT_EQ(Mensagem([&] { banco->ProcessarRetorno400({h, d, d}); }), "Tamanho Máximo do Nosso Número é: 10")
          << k.nome;
      continue;
    }
    // Three lines follow the header and one title results: the first is type 3 and is skipped, the
    // second is read, and the repeated detail stands in the last place, which is not read.
    banco->ProcessarRetorno400({h, outro, d, d});
    ASSERT_EQ(b.QuantidadeTitulos(), 1) << k.nome;
    TVozuTitulo* t = b.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->GetNossoNumero(), k.nosso) << k.nome;
    EXPECT_EQ(t->Sacado()->NomeSacado, "PAGADOR UM" + std::string(30, ' ')) << k.nome;
    EXPECT_EQ(b.Cedente()->Agencia(), k.agencia) << k.nome;
    EXPECT_EQ(b.Cedente()->Conta(), k.conta) << k.nome;
  }
  // Header and trailer only: the list is emptied.
  Titulo("1", "110");
  Banco().ProcessarRetorno400({h, "9" + std::string(399, ' ')});
  EXPECT_EQ(boleto.QuantidadeTitulos(), 0);
}

// A detail line that stops early gives its fields as far as it goes: short
// or empty texts, amounts and dates 0.
TEST_F(Inter, RetornoDeLinhaCurta) {
  std::string h(400, ' ');
  h = Em(Em(h, 1, "02RETORNO"), 77, "077");
  // 246 characters end inside the reason field that starts at 241, so the reason is the six
  // characters left, "CEP X ". The fields before it are complete and keep their full padding.
  std::string d(246, ' ');
  d = Em(Em(Em(Em(d, 1, "1"), 38, "SEU-42"), 87, "110" "03"), 241, "CEP X");
  // 40 characters: the reference starts at 38 and gets three of its 25. Each later field lies
  // wholly beyond the end, and the number, read as empty, is still stored as ten zeros.
  const std::string curta = std::string("1") + std::string(36, ' ') + "SEU";
  Banco().ProcessarRetorno400({h, d, curta, "9"});
  ASSERT_EQ(boleto.QuantidadeTitulos(), 2);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->SeuNumero, "SEU-42" + std::string(19, ' '));
  ASSERT_EQ(t->DescricaoMotivoRejeicaoComando.size(), 1u);
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando[0], "CEP X ");
  EXPECT_EQ(t->Sacado()->NomeSacado, std::string(40, ' '));
  EXPECT_EQ(t->Sacado()->CNPJCPF, "");
  t = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(t->SeuNumero, "SEU");
  EXPECT_EQ(t->NumeroDocumento, "");
  EXPECT_EQ(t->Sacado()->NomeSacado, "");
  EXPECT_EQ(t->GetNossoNumero(), "0000000000");
  EXPECT_EQ(t->ValorDocumento(), Currency());
  EXPECT_EQ(t->DataOcorrencia, 0);
}

TEST_F(Inter, RetornoDeOutroBancoRecusadoSemLerNada) {
  std::string h(400, ' ');
  // Index 76 is position 77, where the bank number stands; replace counts from 0, unlike Em.
  h = h.replace(76, 3, "341");
  Titulo("1", "110");
  boleto.NomeArqRetorno = "itau.ret";
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno400({h, h}); }), "itau.retnão é um arquivo de retorno do INTER");
  // The title added above is still there, so the bank is checked before the list is emptied. A
  // reader that cleared first would lose the user's titles on a wrong file.
  EXPECT_EQ(boleto.QuantidadeTitulos(), 1);
}

// Both ends are counted from 1 and included: 47 to 94 is 48 characters.
std::string Pos(const std::string& registro, size_t inicio, size_t fim) { return registro.substr(inicio - 1, fim - inicio + 1); }

TEST_F(Inter, RemessaNasPosicoesDoBanco) {
  TVozuTitulo* t = Titulo("458", "110");
  t->SeuNumero = "SEU1";
  t->NumeroDocumento = "NF10";
  t->ValorMoraJuros = 1.50;
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->DataMoraJuros = EncodeDate(2016, 10, 2);
  t->PercentualMulta = 5;
  t->DataMulta = EncodeDate(2016, 10, 2);
  // 31 October is 30 days after the due date of 1 October, which agrees with the 30 expected after
  // the amount at position 140.
  t->DataLimitePagto = EncodeDate(2016, 10, 31);
  t->EspecieDoc = "DS";
  t->TipoDesconto = static_cast<TVozuTipoDesconto>(2);
  t->Mensagem = {"linha um", "linha dois"};
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  s->NomeSacado = "José Pagador";
  s->CNPJCPF = "123.456.789-09";
  s->CEP = "01310-100";
  s->SacadoAvalista()->CNPJCPF = "12345678000195";
  s->SacadoAvalista()->Pessoa = TVozuPessoa::pJuridica;
  s->SacadoAvalista()->NomeAvalista = "Avalista";
  std::vector<std::string> r;
  // The three calls append to the same vector, and this order gives the sequence numbers 000001 to
  // 000004 in the last six positions. The detail call adds two records here because the payer has
  // a guarantor.
  Banco().MontarHeaderRemessa400(12, r);
  Banco().MontarDetalheRemessa400(t, r);
  Banco().MontarTrailerRemessa400(r);
  ASSERT_EQ(r.size(), 4u);
  for (const std::string& l : r) EXPECT_EQ(l.size(), 400u);
  EXPECT_EQ(Pos(r[0], 1, 26), "01REMESSA01COBRANCA       ");
  EXPECT_EQ(Pos(r[0], 47, 94), "CEDENTE VERO                  077INTER          ");
  EXPECT_EQ(Pos(r[0], 111, 117), "0000012");
  EXPECT_EQ(Pos(r[0], 395, 400), "000001");
  const std::string& d = r[1];
  // After the blanks come carteira 110, branch 0001 and the account joined with its digit,
  // 12345606 and 0, padded to ten places.
  EXPECT_EQ(Pos(d, 1, 37), "1" + std::string(19, ' ') + "11000010123456060");
  EXPECT_EQ(Pos(d, 38, 62), "SEU1" + std::string(21, ' '));
  // The fine goes as code 2, an amount of zeros, the rate with two decimals, 5 as 0500, and its
  // date. The monthly interest at 160 has the same form, with 1.50 as 0150.
  EXPECT_EQ(Pos(d, 66, 89), "2" + std::string(13, '0') + "0500" + "021016");
  EXPECT_EQ(Pos(d, 90, 100), "00000004586");
  EXPECT_EQ(Pos(d, 109, 126), "01NF10      011016");
  EXPECT_EQ(Pos(d, 127, 141), "000000002761530");
  EXPECT_EQ(Pos(d, 148, 150), "DSN");
  EXPECT_EQ(Pos(d, 160, 184), "2" + std::string(13, '0') + "0150" + "0210164");
  EXPECT_EQ(Pos(d, 221, 236), "0100012345678909");
  EXPECT_EQ(Pos(d, 237, 276), "JOSE PAGADOR" + std::string(28, ' '));
  EXPECT_EQ(Pos(d, 317, 324), "01310100");
  EXPECT_EQ(Pos(d, 325, 345), "LINHA UM LINHA DOIS  ");
  EXPECT_EQ(Pos(d, 395, 400), "000002");
  const std::string& a = r[2];
  EXPECT_EQ(Pos(a, 1, 77), "3" + std::string(60, ' ') + "02" + "12345678000195");
  // The guarantor's name is set against the right edge of its 60 positions, unlike the payer's
  // name, which starts at the left.
  EXPECT_EQ(Pos(a, 78, 137), std::string(52, ' ') + "AVALISTA");
  EXPECT_EQ(Pos(a, 395, 400), "000003");
  // The 000002 after the type agrees with the two records between header and trailer, and not with
  // the four of the file.
  EXPECT_EQ(Pos(r[3], 1, 7), "9000002");
  EXPECT_EQ(Pos(r[3], 395, 400), "000004");
}

// Carteira 112 sends no number of its own.
TEST_F(Inter, RemessaCarteira112EnviaZeros) {
  TVozuTitulo* t = Titulo("12345678901", "112");
  std::vector<std::string> r;
  Banco().MontarDetalheRemessa400(t, r);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(Pos(r[0], 90, 100), std::string(11, '0'));
  // Building the record also changes the title: its own number is replaced by zeros, so code that
  // needs the number afterwards has to keep it beforehand.
  EXPECT_EQ(t->GetNossoNumero(), std::string(11, '0'));
  EXPECT_EQ(Pos(r[0], 160, 161), "00");
}

// The sample return: one type-1 record, carteira 112, entry confirmed.
TEST_F(Inter, RetornoDaAmostra) {
  boleto.LeCedenteRetorno = true;
  boleto.NomeArqRetorno =
      std::string(VERO_TESTDATA_DIR) + "/cnab/eduardokum+laravel-boleto/tests/Retorno/files/cnab400/inter.ret";
  // Called without a stream, it reads the file named in NomeArqRetorno.
  boleto.LerRetorno();
  ASSERT_EQ(boleto.QuantidadeTitulos(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->Carteira(), "112");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2021, 12, 6));
}

// The remittance lands in the folder under the bank's name, whatever name
// was set, numbered by the remittance.
TEST_F(Inter, RemessaGravadaComONomeDoBanco) {
  const std::filesystem::path pasta = std::filesystem::path(::testing::TempDir()) / "inter-remessa";
  // Cleared before use as well as after, since a run that was cut short may have left a file that
  // would satisfy the checks below.
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta);
  boleto.DirArqRemessa = pasta.string();
  boleto.NomeArqRemessa = "meu.rem";
  boleto.LayoutRemessa = TVozuLayoutRemessa::c400;
  Titulo("1", "110");
  const std::string caminho = boleto.GerarRemessa(12);
  EXPECT_EQ(caminho, (pasta / "CI400_001_0000012.rem").string());
  EXPECT_TRUE(std::filesystem::exists(pasta / "CI400_001_0000012.rem"));
  // The name set by the caller must not appear even as a second file.
  EXPECT_FALSE(std::filesystem::exists(pasta / "meu.rem"));
  std::filesystem::remove_all(pasta);
}

TEST_F(Inter, MotivosDeRejeicao) {
  struct Caso {
    T tipo;
    int codigo;
    const char* texto;
  };
  // The same code has different texts under different occurrences, so the type is part of the key.
  // Four-digit codes such as 1156 are matched whole, but the fallback text shows two digits: 2
  // gives 02, and 123 gives 12.
  const Caso casos[] = {
      {T::toRetornoRegistroRecusado, 5, "DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
      {T::toRetornoRegistroRecusado, 3,
       "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
      {T::toRetornoEntradaRejeitadaCarne, 14,
       "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
      {T::toRetornoBaixaRejeitada, 4, "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
      {T::toRetornoCobrancaContratual, 41, "AUTOMATICAMENTE REJEITADA"},
      {T::toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
      {T::toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
      {T::toRetornoAlegacaoDoSacado, 1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
      {T::toRetornoRegistroRecusado, 2, "02 - Outros Motivos"},
      {T::toRetornoRegistroRecusado, 123, "12 - Outros Motivos"},
      {T::toRetornoLiquidado, 1, "01 - Outros Motivos"},
  };
  for (const Caso& k : casos) EXPECT_EQ(Banco().DescricaoMotivoRejeicao(k.tipo, k.codigo), k.texto) << k.codigo;
  // 23 and 26 of a rejected instruction read alike.
  EXPECT_EQ(Banco().DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 23),
            Banco().DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 26));
}

// The indexed sample: one type-1 record; another bank's component switches
// to Inter only when it reads the assignor from the file.
TEST(InterIndice, AmostraTrocaDeBancoSoLendoOCedente) {
  const std::string arquivo =
      std::string(VERO_TESTDATA_DIR) + "/cnab/eduardokum+laravel-boleto/tests/Retorno/files/cnab400/inter.ret";
  for (const bool leCedente : {true, false}) {
    // Starts as another bank on each pass, so the switch made in the first pass cannot help the
    // second. In the refused case the bank and the empty list must be as they were before the
    // call.
    TVidoZizave boleto;
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
    boleto.LeCedenteRetorno = leCedente;
    boleto.NomeArqRetorno = arquivo;
    if (leCedente) {
      boleto.LerRetorno();
      EXPECT_EQ(boleto.Banco()->TipoCobranca(), TVozuTipoCobranca::cobBancoInter);
      EXPECT_EQ(boleto.QuantidadeTitulos(), 1);
    } else {
      EXPECT_EQ(Mensagem([&] { boleto.LerRetorno(); }), "Arquivo de retorno de banco diferente do Cedente");
      EXPECT_EQ(boleto.Banco()->TipoCobranca(), TVozuTipoCobranca::cobBradesco);
      EXPECT_EQ(boleto.QuantidadeTitulos(), 0);
    }
  }
}

}  // namespace
}  // namespace vero::boleto::teste
