/*
 * Checks the model that holds a bank's answer, from the values a fresh object starts with to the
 * way Assign merges one object into another. The Assign cases give source and destination
 * different values and then check which side wins. Rejections are appended, a few destination
 * fields are kept, and the other fields checked come from the source. Each test builds its own
 * objects, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "boleto/core/VidoZizaveRetornoWS.h"

using namespace vero::boleto;

// The enums start on real choices such as tpInclui and atSim, so reading one of them cannot tell a
// value the bank sent from one that was never set.
TEST(ModeloRetornoWS, RespostaNovaVazia) {
  TVidoZizaveRetornoWS r;
  EXPECT_EQ(r.ListaRejeicao.Count(), 0);
  EXPECT_EQ(r.HTTPResultCode, 0);
  EXPECT_FALSE(r.IndicadorContinuidade);
  EXPECT_EQ(r.Header.Operacao, TOperacao::tpInclui);
  EXPECT_EQ(r.DadosRet.TituloRet.Aceite, TVozuAceiteTitulo::atSim);
  EXPECT_EQ(r.DadosRet.TituloRet.CodigoMoraJuros, TVozuCodigoJuros::cjValorDia);
  EXPECT_EQ(r.DadosRet.TituloRet.TipoPagamento, TTipo_Pagamento::tpAceita_Qualquer_Valor);
}

TEST(ModeloRetornoWS, AgenciaEContaSoMudamComValorNovo) {
  TVidoZizaveHeader h;
  h.SetAgencia("1234");
  h.SetContaCorrente("99887");
  h.SetAgencia("");
  h.SetContaCorrente("");
  EXPECT_EQ(h.Agencia(), "1234");
  EXPECT_EQ(h.ContaCorrente(), "99887");
  h.SetAgencia("4321");
  EXPECT_EQ(h.Agencia(), "4321");

  // Assign goes through the same guard: an empty source keeps the value.
  TVidoZizaveHeader vazio;
  // Versao changes so that the check below proves Assign ran; otherwise an Assign that did nothing
  // would also leave the agency at 4321.
  vazio.Versao = "2";
  h.Assign(vazio);
  EXPECT_EQ(h.Agencia(), "4321");
  EXPECT_EQ(h.Versao, "2");
}

TEST(ModeloRetornoWS, AssignJuntaRejeicoesEGuardaDadosEnvio) {
  TVidoZizaveRetornoWS destino, origem;
  for (const char* m : {"d1", "d2"}) destino.CriarRejeicaoLista()->Mensagem = m;
  for (const char* m : {"o1", "o2", "o3"}) {
    // The list already holds the new entry, so the caller only fills it in through the pointer.
    TVidoZizaveRejeicao* r = origem.CriarRejeicaoLista();
    r->Mensagem = m;
    r->Campo = std::string("campo-") + m;
    r->Ocorrencia = "07";
  }
  destino.DadosEnvio = "{\"meu\":1}";
  origem.DadosEnvio = "{\"outro\":2}";
  origem.HTTPResultCode = 422;
  origem.JSON = "{\"erro\":true}";
  origem.ProximoIndice = 3;
  origem.IndicadorContinuidade = true;
  origem.Header.Operacao = TOperacao::tpBaixa;
  origem.DadosRet.Excecao = "falha";
  origem.DadosRet.IDBoleto.URLPDF = "https://x/pdf";
  origem.DadosRet.ControleNegocial.NSU = "77";

  destino.Assign(origem);
  // Two rejections plus three make five. The destination's own come first, so the source's entry
  // 1, "o2", lands at index 3. A wrong count stops the test before the loop indexes the list.
  ASSERT_EQ(destino.ListaRejeicao.Count(), 5);
  const char* esperado[] = {"d1", "d2", "o1", "o2", "o3"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(destino.ListaRejeicao[i]->Mensagem, esperado[i]);
  EXPECT_EQ(destino.ListaRejeicao[3]->Campo, "campo-o2");
  EXPECT_EQ(destino.ListaRejeicao[4]->Ocorrencia, "07");
  EXPECT_EQ(destino.DadosEnvio, "{\"meu\":1}");
  EXPECT_EQ(destino.HTTPResultCode, 422);
  EXPECT_EQ(destino.JSON, "{\"erro\":true}");
  EXPECT_EQ(destino.ProximoIndice, 3);
  EXPECT_TRUE(destino.IndicadorContinuidade);
  EXPECT_EQ(destino.Header.Operacao, TOperacao::tpBaixa);
  EXPECT_EQ(destino.DadosRet.Excecao, "falha");
  EXPECT_EQ(destino.DadosRet.IDBoleto.URLPDF, "https://x/pdf");
  EXPECT_EQ(destino.DadosRet.ControleNegocial.NSU, "77");
  // Copies of the rejections, not shared objects.
  origem.ListaRejeicao[0]->Mensagem = "mudou";
  EXPECT_EQ(destino.ListaRejeicao[2]->Mensagem, "o1");
}

// Mensagem is replaced, three old lines giving way to one, while the fee, the rebate, the registry
// code and EsquemaCobranca keep the destination's values.
TEST(ModeloRetornoWS, AssignDoTituloGuardaQuatroCamposDoDestino) {
  TVidoZizaveTituloRet destino, origem;
  destino.Mensagem = {"velha 1", "velha 2", "velha 3"};
  destino.ValorTarifa = 1.5;
  // Raw amounts count ten-thousandths: 25000 is 2.50, and 1234500 is 123.45.
  destino.ValorAbatimentoTitulo = Currency::FromRaw(25000);
  destino.CodigoOcorrenciaCartorio = "C1";
  destino.EsquemaCobranca = true;
  origem.Mensagem = {"nova"};
  origem.ValorTarifa = 9;
  origem.ValorAbatimentoTitulo = Currency::FromRaw(1);
  origem.CodigoOcorrenciaCartorio = "C9";
  origem.EsquemaCobranca = false;
  origem.NossoNumero = "000123";
  origem.ValorDocumento = Currency::FromRaw(1234500);
  origem.Sacado.NomeSacado = "Pagador";
  origem.SacadoAvalista.CNPJCPF = "12345678909";
  origem.emv = "000201";
  origem.LiquidadoBanco = 341;

  destino.Assign(origem);
  EXPECT_EQ(destino.Mensagem, std::vector<std::string>{"nova"});
  EXPECT_EQ(destino.ValorTarifa, 1.5);
  EXPECT_EQ(destino.ValorAbatimentoTitulo.Raw(), 25000);
  EXPECT_EQ(destino.CodigoOcorrenciaCartorio, "C1");
  EXPECT_TRUE(destino.EsquemaCobranca);
  EXPECT_EQ(destino.NossoNumero, "000123");
  EXPECT_EQ(destino.ValorDocumento.Raw(), 1234500);
  EXPECT_EQ(destino.Sacado.NomeSacado, "Pagador");
  EXPECT_EQ(destino.SacadoAvalista.CNPJCPF, "12345678909");
  EXPECT_EQ(destino.emv, "000201");
  EXPECT_EQ(destino.LiquidadoBanco, 341);
}

TEST(ModeloRetornoWS, ListaForaDoIndiceRecusa) {
  TListaVidoZizaveRetornoWS lista;
  EXPECT_EQ(lista.Add(std::make_unique<TVidoZizaveRetornoWS>()), 0);
  EXPECT_NE(lista[0], nullptr);
  // With one item, index 1 equals the count and must throw rather than return null.
  EXPECT_THROW(lista[1], EVidoZizave);
}
