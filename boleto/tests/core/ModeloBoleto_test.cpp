// The title, assignor and component rules, the bank facade and switch,
// the code tables of the default layout and the printing-engine link.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BancoTeste.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;

template <typename F>
std::string Erro(F&& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(sem erro)";
}

TEST(Titulo, NossoNumeroPreenchidoELimitado) {
  TVidoZizave boleto;
  boleto.Banco()->SetTamanhoMaximoNossoNum(8);
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetNossoNumero("12.345");
  EXPECT_EQ(t->NossoNumero(), "00012345");
  EXPECT_EQ(Erro([&] { t->SetNossoNumero("123456789"); }), "Tamanho Máximo do Nosso Número é: 8");
  EXPECT_EQ(t->NossoNumero(), "00012345");
}

TEST(Titulo, NossoNumeroZeradoVemDoWebService) {
  TVidoZizave boleto;
  boleto.Banco()->SetTamanhoMaximoNossoNum(8);
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->RetornoWeb()->DadosRet.TituloRet.NossoNumero = "55554444";
  t->SetNossoNumero("0");
  EXPECT_EQ(t->NossoNumero(), "55554444");
  TVozuTitulo* outro = boleto.CriarTituloNaLista();
  outro->RetornoWeb()->DadosRet.TituloRet.NossoNumero = "55554444";
  outro->SetNossoNumero("17");
  EXPECT_EQ(outro->NossoNumero(), "00000017");
}

TEST(Titulo, CarteiraEValorDocumento) {
  TVidoZizave boleto;
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  boleto.Banco()->BancoClass()->TamanhoCarteira = 2;
  const std::pair<const char*, const char*> carteiras[] = {{"9", "09"}, {"0", "0"}, {"1A", "1A"}, {" 7 ", "07"}};
  for (const auto& [dado, esperado] : carteiras) {
    t->SetCarteira(dado);
    EXPECT_EQ(t->Carteira(), esperado) << dado;
  }
  // ABNT NBR 5891: a 5 followed by nothing rounds to the even neighbour.
  const std::pair<int64_t, int64_t> valores[] = {{105450, 105400}, {105550, 105600}, {105451, 105500}, {100, 100}};
  for (const auto& [bruto, esperado] : valores) {
    t->SetValorDocumento(Currency::FromRaw(bruto));
    EXPECT_EQ(t->ValorDocumento().Raw(), esperado) << bruto;
  }
}

TEST(Titulo, CodigosDeMoraEGeracao) {
  TVidoZizave boleto;
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  for (const char* aceito : {"1", "2", "12"}) EXPECT_NO_THROW(t->SetCodigoMora(aceito)) << aceito;
  EXPECT_EQ(Erro([&] { t->SetCodigoMora("3"); }), "Código de Mora/Juros informado não é permitido para este banco!");
  EXPECT_EQ(Erro([&] { t->SetCodigoMora(""); }), "Código de Mora/Juros informado não é permitido para este banco!");
  EXPECT_EQ(t->CodigoMora(), "12");
  EXPECT_EQ(Erro([&] { t->SetCodigoGeracao("ABC"); }), "Código de Geração Inválido!");
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  EXPECT_NO_THROW(t->SetCodigoGeracao("ABC"));
  EXPECT_EQ(t->CodigoGeracao(), "ABC");
}

TEST(Titulo, DatasDeProtesto) {
  TVidoZizave boleto;
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  const double sexta = EncodeDate(2024, 3, 8);
  t->SetVencimento(sexta);
  t->SetTipoDiasProtesto(TVozuTipoDiasIntrucao::diUteis);
  t->SetDiasDeProtesto(3);
  EXPECT_EQ(t->DataProtesto(), EncodeDate(2024, 3, 13));
  t->SetDataProtesto(EncodeDate(2024, 3, 9));  // a Saturday
  EXPECT_EQ(t->DataProtesto(), EncodeDate(2024, 3, 11));
  EXPECT_EQ(t->DiasDeProtesto(), 1);
  t->SetVencimento(EncodeDate(2024, 3, 6));
  EXPECT_EQ(t->DataProtesto(), EncodeDate(2024, 3, 11));
  EXPECT_EQ(t->DiasDeProtesto(), 3);
  t->SetDataProtesto(0);
  EXPECT_EQ(t->DataProtesto(), 0);
  EXPECT_EQ(t->DiasDeProtesto(), 0);
  t->SetTipoDiasNegativacao(TVozuTipoDiasIntrucao::diCorridos);
  t->SetDiasDeNegativacao(10);
  EXPECT_EQ(t->DataNegativacao(), EncodeDate(2024, 3, 16));
}

TEST(Titulo, ParcelasDoCarne) {
  TVidoZizave boleto;
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetParcela(7);
  EXPECT_EQ(t->Parcela(), 7);
  t->SetParcela(1);
  TZovoVidadaVOClass engine;
  engine.LayOut = TZovaVezEduZur::lCarne;
  boleto.SetZovoVidadaVO(&engine);
  t->SetTotalParcelas(3);
  EXPECT_NO_THROW(t->SetParcela(3));
  EXPECT_EQ(Erro([&] { t->SetParcela(4); }), "Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
  EXPECT_EQ(Erro([&] { t->SetTotalParcelas(2); }),
            "Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
}

TEST(Cedente, AgenciaContaECNPJCPF) {
  TVidoZizave boleto;
  TVozuCedente* c = boleto.Cedente();
  c->SetAgencia("123");
  EXPECT_EQ(c->Agencia(), "0123");
  c->SetConta("4567");
  EXPECT_EQ(c->Conta(), "0000004567");
  c->SetConta("4567-8");
  EXPECT_EQ(c->Conta(), "4567-8");
  c->SetCNPJCPF("52998224725");
  EXPECT_EQ(c->CNPJCPF(), "529.982.247-25");
  c->SetCNPJCPF("11.222.333/0001-81");
  EXPECT_EQ(c->CNPJCPF(), "11.222.333/0001-81");
  EXPECT_NE(Erro([&] { c->SetCNPJCPF("11.222.333/0001-82"); }), "(sem erro)");
  EXPECT_EQ(c->CNPJCPF(), "11.222.333/0001-81");
  c->SetCNPJCPF("");
  EXPECT_EQ(c->CNPJCPF(), "");
}

TEST(Configuracoes, WebServiceBase) {
  TVidoZizave boleto;
  TVozuWebService* ws = boleto.Configuracoes()->WebService();
  EXPECT_EQ(ws->SSLHttpLib(), vero::documents::TSSLHttpLib::httpOpenSSL);
  EXPECT_EQ(ws->Ambiente, TTipoAmbienteWS::tawsHomologacao);
  EXPECT_EQ(ws->VersaoDF, "1.2");
  ws->ArquivoCRT = "cert.pem";
  ws->SetCertificado("-----BEGIN CERTIFICATE-----");
  EXPECT_EQ(ws->ArquivoCRT, "");
  EXPECT_EQ(Erro([&] { boleto.EnviarBoleto(); }), "Lista de Boletos está vazia");
  ws->Operacao = TOperacao::tpConsulta;
  PreencherCedente(boleto);
  boleto.CriarRetornoWebNaLista();
  EXPECT_EQ(Erro([&] { boleto.EnviarBoleto(); }), "Erro: Método Enviar não implementado no VidoZizave!");
  EXPECT_EQ(boleto.ListaRetornoWeb()->Count(), 0);
  std::string token = "antigo";
  vero::rtl::TDateTime validade = 0;
  // The token comes from ObterTokenAutenticacao, never Enviar: the core's
  // own holder has none.
  EXPECT_FALSE(boleto.GerarToken(token, validade));
  EXPECT_EQ(token, "");
}

TEST(BancoFacade, SemBancoETrocas) {
  TVidoZizave boleto;
  TVozuBanco* banco = boleto.Banco();
  EXPECT_EQ(banco->Numero(), 0);
  EXPECT_EQ(banco->Nome(), "Não definido");
  EXPECT_EQ(banco->LocalPagamento(), "Pagar preferencialmente nas agencias do Não definido");
  int eventos = 0;
  boleto.OnQuandoAlterarBanco = [&](vero::rtl::TComponent* sender) {
    EXPECT_EQ(sender, banco);
    ++eventos;
  };
  banco->CIP = "123";
  banco->SetTamanhoMaximoNossoNum(17);
  TVozuBancoClass* antes = banco->BancoClass();
  banco->SetTipoCobranca(TVozuTipoCobranca::cobNenhum);
  EXPECT_EQ(banco->BancoClass(), antes);
  EXPECT_EQ(eventos, 0);
  // Leaving a bank for the type without one builds the base layout afresh.
  banco->SetTipoCobranca(TVozuTipoCobranca::cobItau);
  EXPECT_EQ(eventos, 1);
  banco->SetTamanhoMaximoNossoNum(17);
  banco->SetTipoCobranca(TVozuTipoCobranca::cobNenhum);
  EXPECT_EQ(eventos, 2);
  EXPECT_EQ(banco->Numero(), 0);
  EXPECT_EQ(banco->Nome(), "Não definido");
  EXPECT_EQ(banco->TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(banco->CIP, "123");
  banco->SetLocalPagamento("Em qualquer banco   ");
  banco->SetTipoCobranca(TVozuTipoCobranca::cobItau);
  EXPECT_EQ(banco->LocalPagamento(), "Em qualquer banco");
  EXPECT_EQ(Erro([] { TVozuBanco b(nullptr); }), "Aowner deve ser do tipo TVidoZizave");
}

TEST(BancoFacade, TabelaDosTipos) {
  // Types that share a class, and a few others of the switch.
  const std::pair<TVozuTipoCobranca, const char*> casos[] = {
      {TVozuTipoCobranca::cobBancoDoBrasil, "TVozuBancoBrasil"},
      {TVozuTipoCobranca::cobBancoDoBrasilAPI, "TVozuBancoBrasil"},
      {TVozuTipoCobranca::cobBancoDoBrasilWS, "TVozuBancoBrasil"},
      {TVozuTipoCobranca::cobBancoCECRED, "TVozuBancoAilos"},
      {TVozuTipoCobranca::cobBancoAilos, "TVozuBancoAilos"},
      {TVozuTipoCobranca::cobBancoob, "TVozuBancoSicoob"},
      {TVozuTipoCobranca::cobBancoSicoob, "TVozuBancoSicoob"},
      {TVozuTipoCobranca::cobUniprimeNortePR, "TVozuBancoSisprime"},
      {TVozuTipoCobranca::cobBancoSisprime, "TVozuBancoSisprime"},
      {TVozuTipoCobranca::cobMoneyPlus, "TVozuBancoBradescoMoneyPlus"},
      {TVozuTipoCobranca::cobBancoAsaas, "TVozuBancoAsaas"},
      {TVozuTipoCobranca::cobNenhum, "TVozuBancoClass"},
  };
  for (const auto& [tipo, classe] : casos) EXPECT_EQ(InfoTipoCobranca(tipo).Classe, classe);
  for (int i = 0; i < kQuantidadeTiposCobranca; ++i)
    EXPECT_EQ(static_cast<int>(InfoTipoCobranca(static_cast<TVozuTipoCobranca>(i)).Tipo), i);
  EXPECT_EQ(InfoTipoCobranca(static_cast<TVozuTipoCobranca>(200)).Tipo, TVozuTipoCobranca::cobNenhum);
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(static_cast<TVozuTipoCobranca>(200));
  EXPECT_EQ(boleto.Banco()->Numero(), 0);
}

TEST(LayoutBase, TabelasDeCodigos) {
  TVidoZizave boleto;
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->EspecieDoc = "dm";
  EXPECT_EQ(b->CodigoEspecieDoc(t), "01");
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  EXPECT_EQ(b->CodigoEspecieDoc(t), "02");
  t->EspecieDoc = "XYZ";
  EXPECT_EQ(b->CodigoEspecieDoc(t), "99");
  boleto.LayoutRemessa = TVozuLayoutRemessa::c400;
  EXPECT_EQ(b->CodigoEspecieDoc(t), "XYZ");

  t->SetVencimento(EncodeDate(2024, 5, 10));
  EXPECT_EQ(b->CodigoProtestoBaixa(t), "9999");
  t->SetDataProtesto(EncodeDate(2024, 5, 15));
  EXPECT_EQ(b->CodigoProtestoBaixa(t), "0605");
  t->Instrucao1 = "9";
  EXPECT_EQ(b->CodigoProtestoBaixa(t), "0905");

  EXPECT_EQ(b->DataMulta(t, "ddmmyyyy"), "00000000");
  t->PercentualMulta = 2;
  EXPECT_EQ(b->DataMulta(t, "ddmmyyyy"), "11052024");
  EXPECT_EQ(b->CodigoMulta(t), "2");
  EXPECT_EQ(b->DataMoraJuros(t, "ddmmyy"), "000000");

  EXPECT_EQ(b->FormataDigitoAgenciaConta(), " ");
  EXPECT_EQ(b->FormataContaDigito(), "0");
  boleto.Cedente()->ContaDigito = "12";
  EXPECT_EQ(b->FormataContaDigito(), "1");
  EXPECT_EQ(b->CodigoTipoDesconto(TVozuTipoDesconto::tdPercentualDiaUtil), "6");
}

TEST(LayoutBase, NossoNumeroEDigitos) {
  TVidoZizave boleto;
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetCarteira("9");
  t->SetNossoNumero("261533");
  // Modulo 11 of "90000261533", weights 2 to 9 from the right: sum 126,
  // remainder 5, digit 11 - 5.
  EXPECT_EQ(b->DigitoNossoNumero(t), "6");
  std::string nosso, digito;
  b->NossoNumeroEDigito(t, nosso, digito);
  EXPECT_EQ(nosso, "0000261533");
  EXPECT_EQ(digito, "6");
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  b->NossoNumeroEDigito(t, nosso, digito);
  EXPECT_EQ(nosso, "0000000000");
  EXPECT_EQ(digito, "0");
}

TEST(LayoutBase, JurosEMulta) {
  TVidoZizave boleto;
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetValorDocumento(Currency::FromInt(350));
  t->ValorMoraJuros = 0.33;
  t->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  // 350 x 0.0033 = 1.155, to two decimals by ABNT: 1.16.
  EXPECT_DOUBLE_EQ(b->CalculaValorMoraJuros(t), 1.16);
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  EXPECT_DOUBLE_EQ(b->CalculaValorMoraJuros(t), 0.33);
  EXPECT_EQ(b->FormataMoraJurosRemessa(13, t), "0000000000033");
  t->PercentualMulta = 2.5;
  EXPECT_DOUBLE_EQ(b->CalculaValorMulta(t), 2.5);
  t->MultaValorFixo = true;
  EXPECT_DOUBLE_EQ(b->CalculaValorMulta(t), 250);
}

class EngineQueFalha : public TZovoVidadaVOClass {
 public:
  int indiceVisto = -99;
  void Imprimir() override {
    TZovoVidadaVOClass::Imprimir();
    indiceVisto = IndiceImprimirIndividual;
    throw EVidoZizave("falha da impressora");
  }
};

TEST(Componente, ImpressaoPeloEngine) {
  TVidoZizave boleto;
  EXPECT_EQ(Erro([&] { boleto.Imprimir(); }), "Nenhum componente \"ZovoVidadaVO\" associado");
  auto engine = std::make_unique<EngineQueFalha>();
  engine->SetVidoZizave(&boleto);
  EXPECT_EQ(boleto.ZovoVidadaVO(), engine.get());
  EXPECT_EQ(Erro([&] { boleto.Imprimir(); }), "Banco não definido, impossivel listar boleto");
  EXPECT_EQ(Erro([&] { boleto.GerarPDF(); }), "Nome do cedente não informado");
  boleto.Banco()->BancoClass()->Numero = 341;
  PreencherCedente(boleto);
  boleto.CriarTituloNaLista();
  boleto.CriarTituloNaLista();
  boleto.CriarTituloNaLista();
  engine->IndiceImprimirIndividual = 1;
  EXPECT_EQ(Erro([&] { boleto.Imprimir(2); }), "falha da impressora");
  EXPECT_EQ(engine->indiceVisto, 2);
  EXPECT_EQ(engine->IndiceImprimirIndividual, 1);
  engine.reset();
  EXPECT_EQ(boleto.ZovoVidadaVO(), nullptr);
}

TEST(Engine, NomesDeArquivo) {
  TVidoZizave boleto;
  TZovoVidadaVOClass engine;
  boleto.SetZovoVidadaVO(&engine);
  EXPECT_EQ(engine.VidoZizave(), &boleto);
  engine.SetNumCopias(-3);
  EXPECT_EQ(engine.NumCopias(), 0);
  engine.SetNomeArquivo("saida");
  EXPECT_EQ(engine.NomeArquivo(), PastaDoPrograma() + "/saida");
  engine.SetNomeArquivo("/tmp/lotes/");
  EXPECT_EQ(engine.NomeArquivo(), "/tmp/lotes/boleto");
  EXPECT_EQ(Erro([&] { engine.GerarPDF(); }), "Lista de Boletos está vazia");
  boleto.CriarTituloNaLista();
  boleto.CriarTituloNaLista()->NumeroDocumento = "NF-123/1";
  EXPECT_EQ(engine.GerarPDF(), "/tmp/lotes/boleto.pdf");
  EXPECT_EQ(engine.NomeArquivo(), "/tmp/lotes/boleto.pdf");
  engine.SetNomeArquivo("/tmp/lotes/lote.pdf");
  EXPECT_EQ(engine.GerarPDF(1), "/tmp/lotes/lote_1231.pdf");
  EXPECT_EQ(engine.NomeArquivo(), "/tmp/lotes/lote.pdf");
  EXPECT_EQ(engine.IndiceImprimirIndividual, -1);
  engine.CalcularNomeArquivoPDFIndividual = false;
  EXPECT_EQ(engine.GerarPDF(1), "/tmp/lotes/lote.pdf");
  engine.MostrarPreview = true;
  engine.GerarHTML();
  EXPECT_TRUE(engine.MostrarPreview);
  EXPECT_EQ(engine.Filtro, TZovoVidadaVOFiltro::fiNenhum);
  EXPECT_EQ(engine.NomeArquivo(), "/tmp/lotes/lote.html");
}

}  // namespace
}  // namespace vero::boleto::teste
