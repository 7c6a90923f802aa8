// The vocabulary of a provider's rows: patterns, actions, blocks, REST
// operations, headers and the adjustment steps, first as tables, then
// through a real run against the stand-in's echo route.
#include <gtest/gtest.h>

#include <strings.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

std::optional<std::string> Valores(std::string_view nome) {
  if (nome == "Usuario") return std::string("a&b<c>\"d'");
  if (nome == "Senha") return std::string("x\r\nX-Injetado: 1");
  if (nome == "Path") return std::string("/a b/c");
  if (nome == "Chave") return std::string("35/12 ?&#");
  if (nome == "Vazio") return std::string();
  return std::nullopt;
}

template <typename F>
std::string Levantado(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada levantado)";
}

TEST(LinhasModelo, CadaDestinoEscapaOsValoresASuaManeira) {
  struct Caso {
    const char* modelo;
    TEscapeModelo escape;
    const char* esperado;
  } casos[] = {
      {"<u>{Usuario}</u>", TEscapeModelo::TextoXml, "<u>a&amp;b&lt;c&gt;&quot;d&apos;</u>"},
      {"/v1{Path}/x/{Chave}", TEscapeModelo::URL, "/v1/a b/c/x/35%2F12%20%3F%26%23"},
      {"Bearer {Senha}", TEscapeModelo::CabecalhoHttp, "Bearer xX-Injetado: 1"},
      {"{Usuario}", TEscapeModelo::Nenhum, "a&b<c>\"d'"},
      {"{{literal}} {Vazio}.", TEscapeModelo::TextoXml, "{literal}} ."},
      {"sem campos", TEscapeModelo::URL, "sem campos"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ExpandirModelo(c.modelo, Valores, c.escape), c.esperado) << c.modelo;
}

TEST(LinhasModelo, CampoDesconhecidoOuAbertoLevantaComONome) {
  EXPECT_EQ(Levantado([] { ExpandirModelo("x{Outro}y", Valores, TEscapeModelo::Nenhum); }),
            "Campo de modelo desconhecido: {Outro}");
  EXPECT_EQ(Levantado([] { ExpandirModelo("x{Usuario", Valores, TEscapeModelo::Nenhum); }),
            "Modelo sem fechamento de campo: x{Usuario");
}

// A value in lower case where the row asks: ASCII letters only, after
// the value is taken and before it is escaped; masking is untouched.
TEST(LinhasModelo, FiltroDeMinusculasSoNasLetrasASCII) {
  const auto valores = [](std::string_view nome) -> std::optional<std::string> {
    if (nome == "Chave") return std::string("AbC-9\xC3\x89Z&<");
    if (nome == "Mascara") return std::string("********");
    return std::nullopt;
  };
  struct {
    const char* modelo;
    TEscapeModelo escape;
    const char* esperado;
  } casos[] = {
      {"<h>{Chave|minusculas}</h>", TEscapeModelo::TextoXml, "<h>abc-9\xC3\x89z&amp;&lt;</h>"},
      {"{Chave}", TEscapeModelo::Nenhum, "AbC-9\xC3\x89Z&<"},
      {"{Mascara|minusculas}", TEscapeModelo::Nenhum, "********"},
  };
  for (const auto& c : casos) EXPECT_EQ(ExpandirModelo(c.modelo, valores, c.escape), c.esperado) << c.modelo;
  EXPECT_EQ(Levantado([&] { ExpandirModelo("{Chave|maiusculas}", valores, TEscapeModelo::Nenhum); }),
            "Filtro de campo de modelo desconhecido: {Chave|maiusculas}");
  EXPECT_EQ(Levantado([&] { ExpandirModelo("{Outra|minusculas}", valores, TEscapeModelo::Nenhum); }),
            "Campo de modelo desconhecido: {Outra}");
}

// An RPC-encoded operation: the encoding style in the operation's start
// tag, a typed argument closed by its name alone, the fixed block after
// it; the envelope gets the prefix's declaration and the client's others.
TEST(LinhasCorpo, AtributosDaOperacaoEDoArgumentoEDeclaracoesDoEnvelope) {
  constexpr std::string_view declaracoes[] = {"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""};
  const TOperacaoSoap op{.Metodo = TMetodo::tmRecepcionar, .Operacao = "svc.importar", .Prefixo = "urn",
                         .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "xml xsi:type=\"xsd:string\"",
                         .Forma = TFormaMensagem::CDATA, .Depois = "<cod xsi:type=\"xsd:string\">1</cod>",
                         .Atributos = " soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""};
  EXPECT_EQ(CorpoOperacao(op, "urn:x", "<c/>", "<m/>"),
            "<urn:svc.importar soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
            "<xml xsi:type=\"xsd:string\"><![CDATA[<m/>]]></xml><cod xsi:type=\"xsd:string\">1</cod>"
            "</urn:svc.importar>");
  const TDefinicaoClienteSoap cliente{.Declaracoes = declaracoes};
  EXPECT_EQ(DeclaracoesOperacao(cliente, op, "urn:x"),
            (std::vector<std::string>{"xmlns:urn=\"urn:x\"", "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""}));
  // A prefix declared on the element leaves the envelope the client's own.
  TOperacaoSoap noElemento = op;
  noElemento.NameSpace = TLocalNameSpace::NoElemento;
  EXPECT_EQ(DeclaracoesOperacao(cliente, noElemento, "urn:x"),
            (std::vector<std::string>{"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""}));
  EXPECT_TRUE(DeclaracoesOperacao({}, noElemento, "urn:x").empty());
}

// A further declaration may name the environment's service namespace: a
// fixed prefix beside one whose namespace follows the environment; a
// namespace that needs escaping stays one attribute, and a name the
// declaration does not know is refused with the name.
TEST(LinhasCorpo, DeclaracaoComONameSpaceDoAmbiente) {
  constexpr std::string_view declaracoes[] = {"xmlns:trib=\"Tributario\"", "xmlns:trib1=\"{NameSpace}\""};
  const TOperacaoSoap op{.Metodo = TMetodo::tmRecepcionar, .Operacao = "svc.enviar", .Prefixo = "trib",
                         .NameSpace = TLocalNameSpace::Nenhum, .ArgMensagem = "trib1:dados",
                         .Forma = TFormaMensagem::CDATA};
  const TDefinicaoClienteSoap cliente{.Declaracoes = declaracoes};
  EXPECT_EQ(DeclaracoesOperacao(cliente, op, "Tributario_PRODUCAO"),
            (std::vector<std::string>{"xmlns:trib=\"Tributario\"", "xmlns:trib1=\"Tributario_PRODUCAO\""}));
  EXPECT_EQ(DeclaracoesOperacao(cliente, op, "urn:a\"b&c"),
            (std::vector<std::string>{"xmlns:trib=\"Tributario\"", "xmlns:trib1=\"urn:a&quot;b&amp;c\""}));
  constexpr std::string_view estranha[] = {"xmlns:x=\"{Senha}\""};
  const TDefinicaoClienteSoap ruim{.Declaracoes = estranha};
  try {
    DeclaracoesOperacao(ruim, op, "urn:x");
    ADD_FAILURE() << "a name the declaration does not know passed";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Senha"), std::string::npos) << e.what();
  }
}

// The chain stops, the text as it stands so far, once it holds the step's
// text (a PDF the later steps would damage); any other text goes on.
TEST(LinhasLimpeza, PararSeTiverDeixaOTextoComoEsta) {
  const TLimpeza passos[] = {
      {TPassoLimpeza::Base},
      {TPassoLimpeza::PararSeTiver, {}, {}, "%PDF-"},
      {TPassoLimpeza::RemoverEspacosEntreTags},
      {TPassoLimpeza::Substituir, "x", "y"},
  };
  const auto base = [](const std::string& t) { return "[" + t + "]"; };
  const std::string pdf = "%PDF-1.4\n<< x >> \nendobj";
  EXPECT_EQ(LimparRetorno(passos, pdf, base), "[" + pdf + "]");
  EXPECT_EQ(LimparRetorno(passos, "<a>\n <b>x</b> </a>", base), "[<a><b>y</b></a>]");
}

TEST(LinhasAcao, CadaFormaDaAcaoSOAP) {
  struct Caso {
    TFormaAcao forma;
    const char* texto;
    const char* esperado;
  } casos[] = {
      {TFormaAcao::Nenhuma, "", ""},
      {TFormaAcao::Texto, "urn:fixo", "urn:fixo"},
      {TFormaAcao::NameSpaceOperacao, "", "http://ns.exemplo/RecepcionarLoteRps"},
      {TFormaAcao::NameSpaceCardinal, "", "http://ns.exemplo#RecepcionarLoteRps"},
      {TFormaAcao::SoapActionOperacao, "", "http://acao.cidade/RecepcionarLoteRps"},
      {TFormaAcao::Modelo, "{SoapAction}Infse/{Operacao}", "http://acao.cidade/Infse/RecepcionarLoteRps"},
      {TFormaAcao::SoapActionOuNameSpaceCardinal, "", "http://acao.cidade/#RecepcionarLoteRps"},
  };
  for (const Caso& c : casos) {
    const TOperacaoSoap op{.Metodo = TMetodo::tmRecepcionar, .Operacao = "RecepcionarLoteRps", .Acao = c.forma,
                           .TextoAcao = c.texto};
    const auto valor = [](std::string_view nome) -> std::optional<std::string> {
      if (nome == "Operacao") return std::string("RecepcionarLoteRps");
      return std::nullopt;
    };
    EXPECT_EQ(AcaoOperacao(op, "http://ns.exemplo", "http://acao.cidade/", valor), c.esperado)
        << static_cast<int>(c.forma);
  }
}

// Without a SoapAction of the city, the namespace stands in for it.
TEST(LinhasAcao, SemSoapActionDaCidadeONameSpaceECardinal) {
  const TOperacaoSoap op{.Metodo = TMetodo::tmCancelarNFSe, .Operacao = "CancelarNfse",
                         .Acao = TFormaAcao::SoapActionOuNameSpaceCardinal};
  const auto valor = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
  EXPECT_EQ(AcaoOperacao(op, "http://ns.exemplo", "", valor), "http://ns.exemplo#CancelarNfse");
  EXPECT_EQ(AcaoOperacao(op, "http://ns.exemplo", "urn:acao", valor), "urn:acao#CancelarNfse");
}

// The forms that take the definition's action root of the environment.
TEST(LinhasAcao, SoapActionComBarraOuARaiz) {
  const struct {
    TFormaAcao forma;
    const char* texto;
    const char* soapAction;
    const char* esperado;
  } casos[] = {
      {TFormaAcao::SoapActionBarraOuRaiz, "RecepcionarLoteRps", "http://acao.cidade", "http://acao.cidade/RecepcionarLoteRps"},
      {TFormaAcao::SoapActionBarraOuRaiz, "RecepcionarLoteRps", "http://acao.cidade/", "http://acao.cidade/RecepcionarLoteRps"},
      {TFormaAcao::SoapActionBarraOuRaiz, "RecepcionarLoteRps", "", "urn:raiz/RecepcionarLoteRps"},
      // Without a text, the operation name.
      {TFormaAcao::SoapActionBarraOuRaiz, "", "", "urn:raiz/EnviarLoteRpsEnvio"},
      {TFormaAcao::RaizOperacao, "", "http://acao.cidade", "urn:raiz/EnviarLoteRpsEnvio"},
      // With a text, the root and that text; the city's action is no root.
      {TFormaAcao::RaizOperacao, "envia.php/Env", "http://acao.cidade/", "urn:raiz/envia.php/Env"},
      {TFormaAcao::Texto, "urn:fixo", "http://acao.cidade", ""},
      // The city's action as it stands (no "/" added), else the root.
      {TFormaAcao::SoapActionOuRaiz, "envia.php/Env", "http://acao.cidade/ws-", "http://acao.cidade/ws-envia.php/Env"},
      {TFormaAcao::SoapActionOuRaiz, "envia.php/Env", "", "urn:raiz/envia.php/Env"},
      {TFormaAcao::SoapActionOuRaiz, "", "http://acao.cidade/", "http://acao.cidade/EnviarLoteRpsEnvio"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    const TOperacaoSoap op{.Metodo = TMetodo::tmRecepcionar, .Operacao = "EnviarLoteRpsEnvio", .Acao = c.forma,
                           .TextoAcao = c.texto};
    EXPECT_EQ(AcaoComRaiz(op, c.soapAction, "urn:raiz/"), c.esperado);
  }
}

TEST(LinhasCorpo, BlocosFixosEnvolvemOsArgumentosECDATALevaADeclaracao) {
  const TOperacaoSoap op{.Metodo = TMetodo::tmRecepcionar, .Operacao = "W", .Prefixo = "trib",
                         .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "cab", .ArgMensagem = "dados",
                         .Forma = TFormaMensagem::CDATAComDeclaracao, .Antes = "<trib:R><login>{Usuario}</login>",
                         .Depois = "</trib:R>"};
  EXPECT_EQ(CorpoOperacao(op, "urn:x", "<c/>", "<m>]]></m>", Valores),
            "<trib:W><trib:R><login>a&amp;b&lt;c&gt;&quot;d&apos;</login>"
            "<cab><![CDATA[<?xml version=\"1.0\" encoding=\"UTF-8\"?><c/>]]></cab>"
            "<dados><![CDATA[<?xml version=\"1.0\" encoding=\"UTF-8\"?><m>]]></m>]]></dados>"
            "</trib:R></trib:W>");
  // A row without an argument element carries the blocks alone.
  const TOperacaoSoap soBlocos{.Metodo = TMetodo::tmTeste, .Operacao = "Ping", .Antes = "<p/>"};
  EXPECT_EQ(CorpoOperacao(soBlocos, "", "", "<ignorada/>"), "<Ping><p/></Ping>");
}

// The message as elements straight inside an operation element whose
// default namespace is the service's; a prefixed row keeps its own
// declaration, and a row without a prefix gets none unless it asks.
TEST(LinhasCorpo, MensagemDiretaNoElementoComNameSpacePadrao) {
  struct TCaso {
    const char* nome;
    TOperacaoSoap op;
    const char* esperado;
  } casos[] = {
      {"direta com namespace padrao",
       {.Metodo = TMetodo::tmRecepcionar, .Operacao = "Enviar", .NameSpace = TLocalNameSpace::PadraoNoElemento,
        .Forma = TFormaMensagem::Direta},
       "<Enviar xmlns=\"urn:s/\"><m a=\"&amp;\">x &lt; y</m></Enviar>"},
      {"direta sem prefixo nem declaracao",
       {.Metodo = TMetodo::tmRecepcionar, .Operacao = "Enviar", .Forma = TFormaMensagem::Direta},
       "<Enviar><m a=\"&amp;\">x &lt; y</m></Enviar>"},
      {"direta com prefixo no elemento",
       {.Metodo = TMetodo::tmRecepcionar, .Operacao = "Enviar", .Prefixo = "p", .Forma = TFormaMensagem::Direta},
       "<p:Enviar xmlns:p=\"urn:s/\"><m a=\"&amp;\">x &lt; y</m></p:Enviar>"},
      // Only a direct message loses its argument element.
      {"inline continua no argumento",
       {.Metodo = TMetodo::tmRecepcionar, .Operacao = "Enviar", .NameSpace = TLocalNameSpace::PadraoNoElemento,
        .ArgMensagem = "xml", .Forma = TFormaMensagem::Inline},
       "<Enviar xmlns=\"urn:s/\"><xml><m a=\"&amp;\">x &lt; y</m></xml></Enviar>"},
  };
  for (const TCaso& c : casos)
    EXPECT_EQ(CorpoOperacao(c.op, "urn:s/", "<cab/>", "<m a=\"&amp;\">x &lt; y</m>"), c.esperado) << c.nome;
}

// A row without an operation element whose message goes straight in:
// the message is the body, header and blocks aside.
TEST(LinhasCorpo, SemElementoDeOperacaoAMensagemEOCorpo) {
  const TOperacaoSoap semElemento{.Metodo = TMetodo::tmRecepcionar, .Prefixo = "nfse",
                                  .NameSpace = TLocalNameSpace::NoEnvelope, .Forma = TFormaMensagem::Direta};
  EXPECT_EQ(CorpoOperacao(semElemento, "urn:x", "<cab/>", "<EnviarLoteRpsEnvio xmlns=\"urn:m\"/>"),
            "<EnviarLoteRpsEnvio xmlns=\"urn:m\"/>");
  // With an element, the message goes inside it as it is.
  const TOperacaoSoap comElemento{.Metodo = TMetodo::tmRecepcionar, .Operacao = "Recepcionar", .Prefixo = "tin",
                                  .NameSpace = TLocalNameSpace::NoEnvelope, .Forma = TFormaMensagem::Direta};
  EXPECT_EQ(CorpoOperacao(comElemento, "urn:x", "<cab/>", "<m>&amp;</m>"), "<tin:Recepcionar><m>&amp;</m></tin:Recepcionar>");
}

// Without an argument element an inline message is the operation's own
// content, and so is the escaped one of its own form; with any other form
// there is none.
TEST(LinhasCorpo, MensagemInlineSemElementoEOConteudoDaOperacao) {
  const struct {
    TFormaMensagem forma;
    std::string esperado;
  } casos[] = {
      {TFormaMensagem::Inline, "<p:Op><m a=\"1\">x</m></p:Op>"},
      {TFormaMensagem::Escapada, "<p:Op></p:Op>"},
      {TFormaMensagem::CDATA, "<p:Op></p:Op>"},
      // Escaped as the operation's own content ("&" first).
      {TFormaMensagem::EscapadaNoElemento, "<p:Op>&lt;m a=\"1\"&gt;x &amp;amp; y&lt;/m&gt;</p:Op>"},
  };
  for (const auto& c : casos) {
    const TOperacaoSoap op{.Metodo = TMetodo::tmRecepcionar, .Operacao = "Op", .Prefixo = "p",
                           .NameSpace = TLocalNameSpace::NoEnvelope, .Forma = c.forma};
    const std::string mensagem = c.forma == TFormaMensagem::EscapadaNoElemento ? "<m a=\"1\">x &amp; y</m>"
                                                                               : "<m a=\"1\">x</m>";
    EXPECT_EQ(CorpoOperacao(op, "urn:x", "<c/>", mensagem), c.esperado);
  }
  // A header keeps its element; the message follows it bare.
  const TOperacaoSoap comCabecalho{.Metodo = TMetodo::tmRecepcionar, .Operacao = "Op", .ArgCabecalho = "cab",
                                   .Forma = TFormaMensagem::EscapadaNoElemento};
  EXPECT_EQ(CorpoOperacao(comCabecalho, "", "<c/>", "<m/>"), "<Op><cab>&lt;c/&gt;</cab>&lt;m/&gt;</Op>");
}

// A row without an element: the message (and any blocks) is the body.
TEST(LinhasCorpo, SemElementoAMensagemEOCorpo) {
  const TOperacaoSoap nua{.Metodo = TMetodo::tmRecepcionar, .Prefixo = "p", .NameSpace = TLocalNameSpace::NoEnvelope,
                          .Forma = TFormaMensagem::Inline};
  EXPECT_EQ(CorpoOperacao(nua, "urn:x", "<c/>", "<m>1</m>"), "<m>1</m>");
  const TOperacaoSoap comBlocos{.Metodo = TMetodo::tmRecepcionar, .ArgMensagem = "xml", .Antes = "<a/>",
                                .Depois = "<z/>"};
  EXPECT_EQ(CorpoOperacao(comBlocos, "", "", "<m/>"), "<a/><xml>&lt;m/&gt;</xml><z/>");
  // A suffix alone still names an element.
  const TOperacaoSoap soSufixo{.Metodo = TMetodo::tmRecepcionar, .Sufixo = "Req", .Forma = TFormaMensagem::Inline};
  EXPECT_EQ(CorpoOperacao(soSufixo, "", "", "<m/>"), "<Req><m/></Req>");
}

// The client's replacements, in order, every occurrence.
TEST(LinhasCorpo, TrocasNaMensagemEmOrdemEmTodasAsOcorrencias) {
  constexpr TTrocaTexto trocas[] = {{"a//b", "a/b"}, {"a/b", "Z"}, {"", "nunca"}};
  EXPECT_EQ(AplicarTrocas(trocas, "<x a='a//b'>a//b a/b</x>"), "<x a='Z'>Z Z</x>");
  EXPECT_EQ(AplicarTrocas({}, "<x>a//b</x>"), "<x>a//b</x>");
}

// A row may serve only the messages holding a text; the next row of the
// operation serves the others, and an operation whose rows all ask for a
// text the message lacks has none.
TEST(LinhasEscolha, LinhaPeloTextoDaMensagem) {
  constexpr TOperacaoSoap ops[] = {
      {.Metodo = TMetodo::tmEnviarEvento, .Operacao = "Substituir", .SeMensagemContem = "<e105102>"},
      {.Metodo = TMetodo::tmEnviarEvento, .Operacao = "Cancelar"},
      {.Metodo = TMetodo::tmGerar, .Operacao = "SoComX", .SeMensagemContem = "X"},
  };
  const TDefinicaoClienteSoap def{.Operacoes = ops};
  const struct {
    TMetodo metodo;
    const char* mensagem;
    const char* operacao;  // nullptr: no row
  } casos[] = {
      {TMetodo::tmEnviarEvento, "<evento><e105102><x/></e105102></evento>", "Substituir"},
      {TMetodo::tmEnviarEvento, "<evento><e101101><x/></e101101></evento>", "Cancelar"},
      {TMetodo::tmEnviarEvento, "", "Cancelar"},
      {TMetodo::tmGerar, "<aXb/>", "SoComX"},
      {TMetodo::tmGerar, "<ab/>", nullptr},
      {TMetodo::tmCancelarNFSe, "<e105102>", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    const TOperacaoSoap* op = OperacaoSoap(def, c.metodo, c.mensagem);
    if (c.operacao == nullptr) {
      EXPECT_EQ(op, nullptr);
    } else {
      ASSERT_NE(op, nullptr);
      EXPECT_EQ(op->Operacao, c.operacao);
    }
  }
}

TEST(LinhasCorpo, SemRaizLevaSoOConteudoDaRaizDepoisDaTroca) {
  const struct {
    const char* mensagem;
    const char* enviada;
  } casos[] = {
      {"<?xml version=\"1.0\"?><p:Raiz xmlns:p=\"urn:x\" a=\"1\"><p:A>1</p:A><B/></p:Raiz>", "<p:A>1</p:A><B/>"},
      {"<!-- c --><Raiz><A>x</A></Raiz>", "<A>x</A>"},
      {"<Raiz/>", ""},
      {"texto sem raiz", "texto sem raiz"},
  };
  TOperacaoSoap op{.Metodo = TMetodo::tmConsultarLote, .Operacao = "Op", .ArgMensagem = "", .Forma = TFormaMensagem::Inline,
                   .SemRaiz = true};
  for (const auto& c : casos) EXPECT_EQ(TrocarNaMensagem(op, c.mensagem), c.enviada) << c.mensagem;
  // The replacement comes first, over the whole message.
  op.TrocaDe = "Raiz";
  op.TrocaPara = "Outra";
  EXPECT_EQ(TrocarNaMensagem(op, "<Raiz><Raiz2/></Raiz>"), "<Outra2/>");
  op.SemRaiz = false;
  EXPECT_EQ(TrocarNaMensagem(op, "<Raiz/>"), "<Outra/>");
}

// The root named by the row gives its content, whatever its prefix or
// case; a message without it sends nothing, not another root's content.
TEST(LinhasCorpo, RaizDaMensagemPeloNomeComPrefixoSemCaixa) {
  const struct {
    const char* mensagem;
    const char* enviada;
  } casos[] = {
      {"<?xml version=\"1.0\"?><CancelarNfseEnvio xmlns=\"urn:x\"><Pedido><A>1</A></Pedido></CancelarNfseEnvio>",
       "<Pedido><A>1</A></Pedido>"},
      {"<p:CancelarNfseEnvio xmlns:p=\"urn:x\"><p:Pedido/></p:CancelarNfseEnvio>", "<p:Pedido/>"},
      {"<cancelarnfseenvio><B/></cancelarnfseenvio>", "<B/>"},
      {"<OutraRaiz><Pedido/></OutraRaiz>", ""},
  };
  TOperacaoSoap op{.Metodo = TMetodo::tmCancelarNFSe, .Operacao = "CancelarNfse", .Sufixo = "Request",
                   .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope, .Forma = TFormaMensagem::Direta,
                   .SemRaiz = true, .RaizDaMensagem = "CancelarNfseEnvio"};
  for (const auto& c : casos) EXPECT_EQ(TrocarNaMensagem(op, c.mensagem), c.enviada) << c.mensagem;
  // Unescaped, straight in the operation element, with no header.
  EXPECT_EQ(CorpoOperacao(op, "urn:s", "<cabecalho/>", TrocarNaMensagem(op, casos[0].mensagem)),
            "<nfse:CancelarNfseRequest><Pedido><A>1</A></Pedido></nfse:CancelarNfseRequest>");
}

// The accents of the whole reply go, in tags and texts alike; the rest
// stays byte for byte.
TEST(LinhasLimpeza, TiraAcentosDeTodaAResposta) {
  const TLimpeza passos[] = {{TPassoLimpeza::Base}, {TPassoLimpeza::TiraAcentos}};
  const auto base = [](const std::string& t) { return t; };
  EXPECT_EQ(LimparRetorno(passos, "<Mensagem>Número não é válido; ação &amp; Çé</Mensagem>", base),
            "<Mensagem>Numero nao e valido; acao &amp; Ce</Mensagem>");
  EXPECT_EQ(LimparRetorno(passos, "<a x=\"1\">sem acento</a>", base), "<a x=\"1\">sem acento</a>");
}

TEST(LinhasRest, FormasDoCorpo) {
  const std::string msg = "<a x=\"1\">\"\\\n</a>";
  EXPECT_EQ(CorpoRest({.Metodo = TMetodo::tmGerar}, msg), msg);
  EXPECT_EQ(CorpoRest({.Metodo = TMetodo::tmGerar, .Corpo = TCorpoRest::Nenhum}, msg), "");
  const auto json =
      nlohmann::json::parse(CorpoRest({.Metodo = TMetodo::tmGerar, .Corpo = TCorpoRest::MembroJSON, .Membro = "xml"}, msg));
  EXPECT_EQ(json.at("xml").get<std::string>(), msg);
}

// gzip and Base64 judged by the system's own tools.
std::string Desempacotar(const std::string& b64) {
  vero::testsupport::TToolSandbox dir("linhas-gz");
  dir.Write("b64.txt", b64);
  const auto r = dir.Run("base64 -d b64.txt | gzip -dc");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return r.output;
}

TEST(LinhasRest, GZipBase64NoMembroJSON) {
  const std::string msg = "<DPS><infDPS Id=\"x\">ção</infDPS></DPS>";
  const auto json = nlohmann::json::parse(
      CorpoRest({.Metodo = TMetodo::tmGerar, .Corpo = TCorpoRest::GZipBase64JSON, .Membro = "dpsXmlGZipB64"}, msg));
  EXPECT_EQ(Desempacotar(json.at("dpsXmlGZipB64").get<std::string>()), msg);
}

using TP = TPassoAjuste;

TEST(LinhasAjuste, CadaPassoSobreAMensagemDaOperacao) {
  const std::string msg = "<?xml version=\"1.0\"?>\r\n<Envio xmlns=\"urn:a\">\r\n<Lote>1</Lote><Lote>2</Lote></Envio>";
  struct Caso {
    TAjusteMensagem passo;
    const char* esperado;
  } casos[] = {
      {{TMetodo::tmGerar, TP::RemoverQuebras},
       "<?xml version=\"1.0\"?><Envio xmlns=\"urn:a\"><Lote>1</Lote><Lote>2</Lote></Envio>"},
      {{TMetodo::tmGerar, TP::Substituir, "<Lote>", "<L>"},
       "<?xml version=\"1.0\"?>\r\n<Envio xmlns=\"urn:a\">\r\n<L>1</Lote><L>2</Lote></Envio>"},
      {{TMetodo::tmGerar, TP::InserirAntesDoPrimeiro, "<Lote>", "<Cab/>"},
       "<?xml version=\"1.0\"?>\r\n<Envio xmlns=\"urn:a\">\r\n<Cab/><Lote>1</Lote><Lote>2</Lote></Envio>"},
      {{TMetodo::tmGerar, TP::InserirAntesDoPrimeiro, "<Ausente>", "<Cab/>"}, nullptr},
      {{TMetodo::tmGerar, TP::RemoverRaiz}, "\r\n<Lote>1</Lote><Lote>2</Lote>"},
      {{TMetodo::tmGerar, TP::RefazerRaiz, "ns:Outro versao=\"2\""},
       "<ns:Outro versao=\"2\">\r\n<Lote>1</Lote><Lote>2</Lote></ns:Outro>"},
      // Rows of another operation leave the message alone.
      {{TMetodo::tmEnviarEvento, TP::RemoverRaiz}, nullptr},
      {{TMetodo::tmEnviarEvento, TP::RemoverQuebras, {}, {}, true},
       "<?xml version=\"1.0\"?><Envio xmlns=\"urn:a\"><Lote>1</Lote><Lote>2</Lote></Envio>"},
  };
  for (const Caso& c : casos) {
    std::string path = "p0", metodo = "m0";
    const TAjusteMensagem linhas[] = {c.passo};
    EXPECT_EQ(AplicarAjustes(linhas, TMetodo::tmGerar, msg, path, metodo, Valores), c.esperado ? c.esperado : msg)
        << static_cast<int>(c.passo.Passo);
    EXPECT_EQ(path, "p0");
    EXPECT_EQ(metodo, "m0");
  }
}

TEST(LinhasAjuste, EmpacotarPorCaminhoEMetodoComoUmaLinhaSoDeDados) {
  const TAjusteMensagem linhas[] = {
      {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
      {TMetodo::tmEnviarEvento, TP::GZipBase64},
      {TMetodo::tmEnviarEvento, TP::MembroJSON, "pedido\"Evento"},
      {TMetodo::tmEnviarEvento, TP::DefinirPath, "/nfse/{Chave}/eventos{Path}"},
      {TMetodo::tmEnviarEvento, TP::DefinirMetodo, "PUT"},
  };
  std::string path, metodo;
  const std::string json =
      AplicarAjustes(linhas, TMetodo::tmEnviarEvento, "<e>\r\n1</e>\n", path, metodo, Valores);
  const auto j = nlohmann::json::parse(json);
  EXPECT_EQ(Desempacotar(j.at("pedido\"Evento").get<std::string>()), "<e>1</e>");
  EXPECT_EQ(path, "/nfse/35%2F12%20%3F%26%23/eventos/a b/c");
  EXPECT_EQ(metodo, "PUT");
}

// A row's block inside the message: before the first marker only, its
// values as XML text; no marker, no row block: the message as it is.
TEST(LinhasCliente, InsercaoNaMensagemAntesDaPrimeiraMarca) {
  const TOperacaoSoap op{.Metodo = TMetodo::tmConsultarLote, .InserirAntesDe = "</P>",
                         .Insercao = "<S>{Senha}</S>"};
  const auto valores = [](std::string_view nome) -> std::optional<std::string> {
    if (nome == "Senha") return std::string("a<b>&\"c");
    return std::nullopt;
  };
  EXPECT_EQ(InserirNaMensagem(op, "<m><P><x/></P><P></P></m>", valores),
            "<m><P><x/><S>a&lt;b&gt;&amp;&quot;c</S></P><P></P></m>");
  EXPECT_EQ(InserirNaMensagem(op, "<m><Q/></m>", valores), "<m><Q/></m>");
  const TOperacaoSoap sem{.Metodo = TMetodo::tmConsultarLote};
  EXPECT_EQ(InserirNaMensagem(sem, "<m><P></P></m>", valores), "<m><P></P></m>");
  // A name no one knows is the row's fault, raised.
  const TOperacaoSoap errada{.Metodo = TMetodo::tmConsultarLote, .InserirAntesDe = "</P>", .Insercao = "{Outra}"};
  EXPECT_ANY_THROW(InserirNaMensagem(errada, "<P></P>", valores));
}

// ======== through a run ========

// A provider whose client is only rows: SOAP queries whose namespace and
// action come from the city, a REST operation, and the table's headers.
constexpr TOperacaoSoap kSoap[] = {
    {.Metodo = TMetodo::tmConsultarLote, .Operacao = "ConsultarLoteRps", .Prefixo = "ws",
     .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATAComDeclaracao,
     .Acao = TFormaAcao::SoapActionOperacao, .Resposta1 = "ConsultarLoteRpsResposta",
     .Antes = "<usuario>{Usuario}</usuario><senha>{Senha}</senha>"},
};
constexpr TOperacaoRest kRest[] = {
    {.Metodo = TMetodo::tmConsultarNFSePorRps, .Path = "/rps/{CNPJ}{Path}", .MetodoHTTP = "POST",
     .MimeType = "application/json", .Corpo = TCorpoRest::GZipBase64JSON, .Membro = "xmlGZipB64"},
    {.Metodo = TMetodo::tmConsultarNFSePorFaixa, .Path = "/faixa/{InscMun}", .MetodoHTTP = "GET",
     .Corpo = TCorpoRest::Nenhum},
};
constexpr TCabecalhoHttp kCabecalhos[] = {{"X-Cidade", "{CodIBGE}-{Usuario}"}};
// The other request form of a city whose "Forma" is 2.
constexpr TOperacaoSoap kSoapForma2[] = {
    {.Metodo = TMetodo::tmConsultarLote, .Operacao = "ConsultarLoteRps", .Sufixo = "Forma2", .Prefixo = "ws",
     .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "dados", .Forma = TFormaMensagem::Escapada,
     .Acao = TFormaAcao::NameSpaceCardinal, .Resposta1 = "ConsultarLoteRpsResposta"},
};

// The SOAP header a pattern: the user, the password and the CNPJ.
constexpr TOperacaoSoap kSoapCabecalhoModelo[] = {
    {.Metodo = TMetodo::tmConsultarLote, .Operacao = "ConsultarLoteRps", .Prefixo = "ws",
     .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "xml", .Forma = TFormaMensagem::Escapada,
     .Resposta1 = "ConsultarLoteRpsResposta", .SoapHeader = TCabecalhoSoap::Modelo,
     .TextoSoapHeader = "<a:auth xmlns:a=\"urn:auth\"><a:user>{Usuario}</a:user><a:pass>{Senha}</a:pass>"
                        "<a:cnpj>{CNPJ}</a:cnpj></a:auth>"},
};

constexpr TDefinicaoClienteSoap ClienteCom(TAutenticacaoHttp a) {
  return {.Operacoes = kSoap, .FonteNameSpace = TFonteNameSpace::NameSpaceCidade, .OperacoesRest = kRest,
          .Autenticacao = a, .NomeToken = "token", .Cabecalhos = kCabecalhos};
}
constexpr TDefinicaoClienteSoap kClientes[] = {ClienteCom(TAutenticacaoHttp::Padrao), ClienteCom(TAutenticacaoHttp::Bearer),
                                               ClienteCom(TAutenticacaoHttp::Basic), ClienteCom(TAutenticacaoHttp::Token),
                                               // The namespace is the city's action root.
                                               {.Operacoes = kSoap, .FonteNameSpace = TFonteNameSpace::SoapActionCidade},
                                               {.Operacoes = kSoap, .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
                                                .ParametroOperacoes = "Forma", .ValorParametroOperacoes = 2,
                                                .OperacoesDoParametro = kSoapForma2},
                                               // Credentials in a header of the system's own.
                                               {.Operacoes = kSoapCabecalhoModelo,
                                                .FonteNameSpace = TFonteNameSpace::NameSpaceCidade}};
constexpr TDefinicaoProvedor DefinicaoCom(const TDefinicaoClienteSoap& c) {
  return {.Cliente = TTipoClienteNFSe::Soap11, .MimeType = "text/xml", .Operacoes = &c};
}
constexpr TDefinicaoProvedor kDefinicoes[] = {DefinicaoCom(kClientes[0]), DefinicaoCom(kClientes[1]),
                                              DefinicaoCom(kClientes[2]), DefinicaoCom(kClientes[3]),
                                              DefinicaoCom(kClientes[4]), DefinicaoCom(kClientes[5]),
                                              DefinicaoCom(kClientes[6])};

class TProvedorDeLinhas : public TVozuNFSeProviderABRASFv2 {
 public:
  TProvedorDeLinhas(TVozuNFSeX* AOwner, int AQual) : TVozuNFSeProviderABRASFv2(AOwner), fQual(AQual) {}

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override {
    TVozuNFSeProviderABRASFv2::Definicoes(ALista);
    ALista.push_back(&kDefinicoes[fQual]);
  }
  void AjustarConfiguracao() override { GetConfigSchemas().Validar = false; }

 private:
  int fQual;
};

class LinhasNoServidor : public ::testing::Test {
 protected:
  void Preparar(int qual, bool homologacao, const std::string& params = "") {
    servidor.Reiniciar();
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=GestaoISS\nVersao=2.02\nParams=" << params << "\n"
        << "ProRecepcionar=" << servidor.URLNFSe("eco-linhas") << "\nHomRecepcionar=" << servidor.URLNFSe("eco-linhas-hom")
        << "\nProNameSpace=urn:producao\nHomNameSpace=urn:homologacao"
        << "\nProSoapAction=urn:producao/acao/\nHomSoapAction=urn:homologacao#\n";
    ini.close();
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), homologacao);
    conf.WebServices().SetSalvar(true);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Geral().Emitente().WSUser = "joao&<filho>";
    conf.Geral().Emitente().WSSenha = "S3nh@<secreta>";
    conf.Geral().Emitente().WSChaveAcesso = "chave-123\r\nX-Injetado: sim";
    nfse.FabricaProvedor = [qual](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
      return TVozuNFSeXProvider::Criar<TProvedorDeLinhas>(&c, qual);
    };
    conf.Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  nlohmann::json UltimoPedido() {
    const auto pedidos = servidor.Pedidos();
    EXPECT_FALSE(pedidos.empty());
    return pedidos.empty() ? nlohmann::json::object() : pedidos.back();
  }
  static std::string Cabecalho(const nlohmann::json& p, const std::string& nome) {
    for (const auto& c : p.at("cabecalhos")) {
      const std::string linha = c;
      if (linha.size() > nome.size() && strncasecmp(linha.c_str(), (nome + ": ").c_str(), nome.size() + 2) == 0)
        return linha.substr(nome.size() + 2);
    }
    return "(ausente)";
  }
  // The newest file whose name is a date and AFim.
  std::string Salvo(const std::string& AFim) {
    std::string achado;
    if (!std::filesystem::exists(pasta.Path("salvos"))) return achado;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
      if (const std::string nome = e.path().filename().string();
          e.is_regular_file() && nome.size() == 14 + AFim.size() && nome.ends_with(AFim)) {
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        achado = s.str();
      }
    return achado;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-linhas"};
  TVozuNFSeX nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

TEST_F(LinhasNoServidor, NameSpaceEAcaoDaCidadeSeguemOAmbienteEAsCredenciaisSaemMascaradasNoArquivo) {
  for (bool hom : {false, true}) {
    Preparar(0, hom);
    servidor.DefinirRespostaNFSe(200,
                                 "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                 "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                 "<Situacao>4</Situacao></ConsultarLoteRpsResposta></s:Body></s:Envelope>");
    TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
    r.Protocolo = "55";
    provedor->ConsultaLoteRps();
    const auto p = UltimoPedido();
    EXPECT_EQ(p.at("caminho"), hom ? "/nfse/eco-linhas-hom" : "/nfse/eco-linhas");
    EXPECT_EQ(Cabecalho(p, "SOAPAction"), hom ? "urn:homologacao#ConsultarLoteRps" : "urn:producao/acao/ConsultarLoteRps");
    const std::string corpo = p.at("corpo");
    EXPECT_NE(corpo.find(hom ? "xmlns:ws=\"urn:homologacao\"" : "xmlns:ws=\"urn:producao\""), std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("<ws:ConsultarLoteRps><usuario>joao&amp;&lt;filho&gt;</usuario>"
                         "<senha>S3nh@&lt;secreta&gt;</senha><xml><![CDATA[<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                         "<ConsultarLoteRpsEnvio"),
              std::string::npos)
        << corpo;
    // The file keeps the envelope with the secret masked.
    const std::string salvo = Salvo("-con-lot-soap.xml");
    EXPECT_NE(salvo.find("<senha>********</senha>"), std::string::npos) << salvo;
    EXPECT_EQ(salvo.find("secreta"), std::string::npos) << salvo;
    EXPECT_NE(salvo.find("<usuario>joao&amp;&lt;filho&gt;</usuario>"), std::string::npos) << salvo;
  }
}

// A header made from its pattern on every call: the values as XML text,
// the CNPJ's digits; the saved envelope has the password masked, and the
// body stays as the row makes it.
TEST_F(LinhasNoServidor, CabecalhoSoapDoModeloComOsValoresEscapadosEOSegredoMascarado) {
  Preparar(6, false);
  nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
  servidor.DefinirRespostaNFSe(200,
                               "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                               "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                               "<Situacao>4</Situacao></ConsultarLoteRpsResposta></s:Body></s:Envelope>");
  TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
  r.Protocolo = "55";
  provedor->ConsultaLoteRps();
  const std::string corpo = UltimoPedido().at("corpo");
  EXPECT_NE(corpo.find("<soapenv:Header><a:auth xmlns:a=\"urn:auth\"><a:user>joao&amp;&lt;filho&gt;</a:user>"
                       "<a:pass>S3nh@&lt;secreta&gt;</a:pass><a:cnpj>11222333000181</a:cnpj></a:auth>"
                       "</soapenv:Header>"),
            std::string::npos)
      << corpo;
  EXPECT_NE(corpo.find("<ws:ConsultarLoteRps><xml>&lt;ConsultarLoteRpsEnvio"), std::string::npos) << corpo;
  const std::string salvo = Salvo("-con-lot-soap.xml");
  EXPECT_NE(salvo.find("<a:pass>********</a:pass><a:cnpj>11222333000181</a:cnpj>"), std::string::npos) << salvo;
  EXPECT_EQ(salvo.find("secreta"), std::string::npos) << salvo;
}

// A namespace taken from the city's SoapAction follows the environment
// with the action, and no NameSpace entry of the city is read.
TEST_F(LinhasNoServidor, NameSpaceDaSoapActionDaCidade) {
  for (bool hom : {false, true}) {
    SCOPED_TRACE(hom);
    Preparar(4, hom);
    servidor.DefinirRespostaNFSe(200,
                                 "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                 "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                 "<Situacao>4</Situacao></ConsultarLoteRpsResposta></s:Body></s:Envelope>");
    TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
    r.Protocolo = "55";
    provedor->ConsultaLoteRps();
    const auto p = UltimoPedido();
    const std::string corpo = p.at("corpo");
    EXPECT_NE(corpo.find(hom ? "xmlns:ws=\"urn:homologacao#\"" : "xmlns:ws=\"urn:producao/acao/\""), std::string::npos)
        << corpo;
    EXPECT_EQ(corpo.find("xmlns:ws=\"urn:producao\""), std::string::npos) << corpo;
    EXPECT_EQ(corpo.find("xmlns:ws=\"urn:homologacao\""), std::string::npos) << corpo;
    EXPECT_EQ(Cabecalho(p, "SOAPAction"), hom ? "urn:homologacao#ConsultarLoteRps" : "urn:producao/acao/ConsultarLoteRps");
  }
}

// A city's parameter picks the other rows: only the value named, read as
// a whole number. One component per case: a city's parameters, once read, stay with it.
struct TCasoParametro {
  const char* params;
  const char* elemento;
};
class LinhasDoParametro : public LinhasNoServidor, public ::testing::WithParamInterface<TCasoParametro> {};

TEST_P(LinhasDoParametro, LinhasDoParametroDaCidade) {
  Preparar(5, false, GetParam().params);
  servidor.DefinirRespostaNFSe(200,
                               "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                               "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                               "<Situacao>4</Situacao></ConsultarLoteRpsResposta></s:Body></s:Envelope>");
  TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
  r.Protocolo = "55";
  provedor->ConsultaLoteRps();
  const std::string corpo = UltimoPedido().at("corpo");
  EXPECT_NE(corpo.find(GetParam().elemento), std::string::npos) << corpo;
}
INSTANTIATE_TEST_SUITE_P(
    Linhas, LinhasDoParametro,
    ::testing::Values(TCasoParametro{"Forma:2", "<ws:ConsultarLoteRpsForma2><dados>&lt;ConsultarLoteRpsEnvio"},
                      TCasoParametro{"", "<ws:ConsultarLoteRps><usuario>"},
                      TCasoParametro{"Forma:3", "<ws:ConsultarLoteRps><usuario>"},
                      TCasoParametro{"Forma:dois", "<ws:ConsultarLoteRps><usuario>"},
                      TCasoParametro{"Outra:2", "<ws:ConsultarLoteRps><usuario>"}));

TEST_F(LinhasNoServidor, OperacaoRestComCaminhoMetodoTipoCorpoEAutorizacaoDaTabela) {
  struct Caso {
    int qual;
    const char* cabecalho;
    const char* valor;
  } casos[] = {
      {1, "Authorization", "Bearer chave-123X-Injetado: sim"},
      {2, "Authorization", "Basic am9hbyY8ZmlsaG8+OlMzbmhAPHNlY3JldGE+"},  // "joao&<filho>:S3nh@<secreta>"
      {3, "token", "chave-123X-Injetado: sim"},
  };
  for (const Caso& c : casos) {
    Preparar(c.qual, false);
    servidor.DefinirRespostaNFSe(200, "{}", "application/json");
    provedor->Path = "/lote-7";
    TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
    r.NumRPS = "10";
    r.Serie = "A1";
    r.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    const auto p = UltimoPedido();
    EXPECT_EQ(p.at("metodo"), "POST");
    EXPECT_EQ(p.at("caminho"), "/nfse/eco-linhas/rps/11222333000181/lote-7");
    EXPECT_EQ(p.at("tipo").get<std::string>().rfind("application/json", 0), 0u) << p.at("tipo");
    EXPECT_EQ(Cabecalho(p, c.cabecalho), c.valor);
    EXPECT_EQ(Cabecalho(p, "X-Injetado"), "(ausente)");
    EXPECT_EQ(Cabecalho(p, "X-Cidade"), "3000001-joao&<filho>");
    const auto j = nlohmann::json::parse(p.at("corpo").get<std::string>());
    EXPECT_NE(Desempacotar(j.at("xmlGZipB64").get<std::string>()).find("<ConsultarNfseRpsEnvio"), std::string::npos);
  }
  // A GET row: the method and path of its row, no body, the same headers.
  TNFSeConsultaNFSeResponse& f = nfse.WebService().ConsultaNFSe;
  f.InfConsultaNFSe().tpConsulta = conv::TtpConsulta::tcPorFaixa;
  f.InfConsultaNFSe().NumeroIniNFSe = "1";
  f.InfConsultaNFSe().NumeroFinNFSe = "9";
  f.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  const auto p = UltimoPedido();
  EXPECT_EQ(p.at("metodo"), "GET");
  EXPECT_EQ(p.at("caminho"), "/nfse/eco-linhas/faixa/12345");
  EXPECT_EQ(p.at("corpo"), "");
  EXPECT_EQ(Cabecalho(p, "token"), "chave-123X-Injetado: sim");
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// A request wrapped twice answers through three names: the third is
// walked too, and without it the walk ends one element short.
constexpr TOperacaoSoap kTresNomes[] = {
    {.Metodo = TMetodo::tmConsultarLote, .Operacao = "ConsultarLoteRps", .Prefixo = "ws",
     .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "xml", .Resposta1 = "ConsultarLoteRpsResponse",
     .Resposta2 = "outputXML", .Resposta3 = "ConsultarLoteRpsResposta"},
};
constexpr TOperacaoSoap kDoisNomes[] = {
    {.Metodo = TMetodo::tmConsultarLote, .Operacao = "ConsultarLoteRps", .Prefixo = "ws",
     .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "xml", .Resposta1 = "ConsultarLoteRpsResponse",
     .Resposta2 = "outputXML"},
};
constexpr TDefinicaoClienteSoap kClienteTres{.NameSpaceProducao = "urn:tres", .Operacoes = kTresNomes};
constexpr TDefinicaoClienteSoap kClienteDois{.NameSpaceProducao = "urn:tres", .Operacoes = kDoisNomes};
constexpr TDefinicaoProvedor kDefinicaoTres{.Cliente = TTipoClienteNFSe::Soap11, .MimeType = "text/xml",
                                            .Operacoes = &kClienteTres};
constexpr TDefinicaoProvedor kDefinicaoDois{.Cliente = TTipoClienteNFSe::Soap11, .MimeType = "text/xml",
                                            .Operacoes = &kClienteDois};
// Two names, the answer handed on as the second element's content.
constexpr TDefinicaoClienteSoap kClienteConteudo{
    .NameSpaceProducao = "urn:tres", .Operacoes = kDoisNomes, .ConteudoDaResposta = true};
constexpr TDefinicaoProvedor kDefinicaoConteudo{.Cliente = TTipoClienteNFSe::Soap11, .MimeType = "text/xml",
                                                .Operacoes = &kClienteConteudo};

class TProvedorDeCaminho : public TVozuNFSeProviderABRASFv2 {
 public:
  TProvedorDeCaminho(TVozuNFSeX* AOwner, const TDefinicaoProvedor* ADef) : TVozuNFSeProviderABRASFv2(AOwner), fDef(ADef) {}

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override {
    TVozuNFSeProviderABRASFv2::Definicoes(ALista);
    ALista.push_back(fDef);
  }
  void AjustarConfiguracao() override { GetConfigSchemas().Validar = false; }

 private:
  const TDefinicaoProvedor* fDef;
};

class LinhasCaminho : public LinhasNoServidor {};

TEST_F(LinhasCaminho, TerceiroNomeDoCaminhoDaResposta) {
  const struct {
    const TDefinicaoProvedor* def;
    const char* inicio;  // what the reply steps get
  } casos[] = {{&kDefinicaoTres, "<ConsultarLoteRpsResposta"},
               {&kDefinicaoDois, "<outputXML>"},
               {&kDefinicaoConteudo, "<ConsultarLoteRpsResposta xmlns"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicio);
    Preparar(0, false);
    const TDefinicaoProvedor* def = c.def;
    nfse.FabricaProvedor = [def](TVozuNFSeX& n, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
      return TVozuNFSeXProvider::Criar<TProvedorDeCaminho>(&n, def);
    };
    nfse.CriarProvedor();
    auto* p = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(p, nullptr);
    servidor.DefinirRespostaNFSe(200,
                                 "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                 "<r:ConsultarLoteRps xmlns:r=\"urn:tres\"><ConsultarLoteRpsResponse><outputXML>"
                                 "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                 "<Situacao>4</Situacao></ConsultarLoteRpsResposta></outputXML>"
                                 "</ConsultarLoteRpsResponse></r:ConsultarLoteRps></s:Body></s:Envelope>");
    TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
    r.Protocolo = "55";
    p->ConsultaLoteRps();
    EXPECT_EQ(r.XmlRetorno().rfind(c.inicio, 0), 0u) << r.XmlRetorno();
  }
}

// Only the ends lose their blanks and control characters, whatever step
// left them; the text inside stays as it is.
TEST(LinhasLimpeza, ApararSoAsPontas) {
  const TLimpeza passos[] = {
      {TPassoLimpeza::Substituir, "@@M", ""},
      {TPassoLimpeza::Aparar},
  };
  const struct {
    const char* entrada;
    const char* saida;
  } casos[] = {
      {"@@M\r\n  <a> x\ty </a>\t\n", "<a> x\ty </a>"},
      {"\x01<a/>\x1f", "<a/>"},
      {" \n ", ""},
      {"<a/>", "<a/>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(LimparRetorno(passos, c.entrada, [](const std::string& t) { return t; }), c.saida);
  }
}

// A bare line in place of the reply goes inside the given shape, its
// entities decoded, and no later step touches it; an XML reply goes on
// through the chain.
TEST(LinhasLimpeza, TextoEnvolvido) {
  const TLimpeza passos[] = {
      {TPassoLimpeza::TextoEnvolvido, "<r><m>", "</m></r>"},
      {TPassoLimpeza::Substituir, "x", "y"},
  };
  const struct {
    const char* entrada;
    const char* saida;
  } casos[] = {
      {"Servico fora x", "<r><m>Servico fora x</m></r>"},
      {"a &gt; b", "<r><m>a > b</m></r>"},
      {"", "<r><m></m></r>"},
      {"so < sem fim", "<r><m>so < sem fim</m></r>"},
      {"<a>x</a>", "<a>y</a>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(LimparRetorno(passos, c.entrada, [](const std::string& t) { return t; }), c.saida);
  }
}

// An answer escaped or in CDATA comes out as its XML; what the section
// holds is taken as it stands, so its escaped text stays escaped.
TEST(LinhasLimpeza, ParseTextForaDeCDATA) {
  const TLimpeza passos[] = {{TPassoLimpeza::ParseTextForaDeCDATA}};
  const struct {
    const char* entrada;
    const char* saida;
  } casos[] = {
      {"<r>&lt;a&gt;A &amp;amp; B&lt;/a&gt;</r>", "<r><a>A &amp; B</a></r>"},
      {"<r><![CDATA[<a>A &amp; B &lt;c&gt;</a>]]></r>", "<r><a>A &amp; B &lt;c&gt;</a></r>"},
      // Outside, ParseText's own decoding ("&amp;lt;" to "<").
      {"&lt;x/&gt;<![CDATA[<a/>]]>&amp;lt;<![CDATA[&amp;]]>", "<x/><a/><&amp;"},
      {"<r><![CDATA[<a>sem fim", "<r><a>sem fim"},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(LimparRetorno(passos, c.entrada, [](const std::string& t) { return t; }), c.saida);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// A value without its outer blanks where the row asks, before it is
// escaped: a key the system wants trimmed in a query.
TEST(LinhasModelo, FiltroAparadoTiraOsBrancosDasPontas) {
  const auto valores = [](std::string_view nome) -> std::optional<std::string> {
    if (nome == "Chave") return std::string(" \t a b&c \r\n");
    if (nome == "Vazia") return std::string("   ");
    return std::nullopt;
  };
  struct {
    const char* modelo;
    TEscapeModelo escape;
    const char* esperado;
  } casos[] = {
      {"?k={Chave|aparado}", TEscapeModelo::URL, "?k=a%20b%26c"},
      {"?k={Vazia|aparado}", TEscapeModelo::URL, "?k="},
      {"<k>{Chave|aparado}</k>", TEscapeModelo::TextoXml, "<k>a b&amp;c</k>"},
      {"[{Chave}]", TEscapeModelo::Nenhum, "[ \t a b&c \r\n]"},
  };
  for (const auto& c : casos) EXPECT_EQ(ExpandirModelo(c.modelo, valores, c.escape), c.esperado) << c.modelo;
}

// A value as its MD5 digest where the row asks (a system that takes the
// password's digest): RFC 1321's vectors in lower case, the digest of the
// bytes as they stand, a masked value left masked.
TEST(LinhasModelo, FiltroMd5EmHexadecimalMinusculo) {
  const auto valores = [](std::string_view nome) -> std::optional<std::string> {
    if (nome == "Vazia") return std::string();
    if (nome == "Abc") return std::string("abc");
    if (nome == "Frase") return std::string("message digest");
    if (nome == "Mascara") return std::string("********");
    return std::nullopt;
  };
  struct {
    const char* modelo;
    const char* esperado;
  } casos[] = {
      {"{Vazia|md5}", "d41d8cd98f00b204e9800998ecf8427e"},
      {"<s>{Abc|md5}</s>", "<s>900150983cd24fb0d6963f7d28e17f72</s>"},
      {"{Frase|md5}", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"{Mascara|md5}", "********"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ExpandirModelo(c.modelo, valores, TEscapeModelo::TextoXml), c.esperado) << c.modelo;
}

// The ASCII letters in upper case, the SHA-1 digest in Base64 (FIPS
// 180's "abc"), and filters chained from left to right: a system that
// logs in with the digest of the upper-cased password. Accented letters
// and a masked value pass unchanged; an unknown filter anywhere in the
// chain raises with the whole field.
TEST(LinhasModelo, FiltrosCaixaAltaESha1Base64EmCadeia) {
  const auto valores = [](std::string_view nome) -> std::optional<std::string> {
    if (nome == "Vazia") return std::string();
    if (nome == "Abc") return std::string("abc");
    if (nome == "Acento") return std::string("\xC3\xA7\xC3\xA3o");  // "ção"
    if (nome == "Mascara") return std::string("********");
    return std::nullopt;
  };
  struct {
    const char* modelo;
    const char* esperado;
  } casos[] = {
      {"{Abc|caixaalta}", "ABC"},
      {"{Acento|caixaalta}", "\xC3\xA7\xC3\xA3O"},
      {"{Vazia|sha1base64}", "2jmj7l5rSw0yVb/vlWAYkK/YBwk="},
      {"<h>{Abc|sha1base64}</h>", "<h>qZk+NkcGgWq6PiVxeFDCbJzQ2J0=</h>"},
      {"{Abc|caixaalta|sha1base64}", "PAG9uybzWLqyfyZ5JKosmgP8/bg="},
      {"{Abc|sha1base64|caixaalta}", "QZK+NKCGGWQ6PIVXEFDCBJZQ2J0="},
      {"{Acento|caixaalta|sha1base64}", "2GeMEZQu70pjYLndja5xY8j1w8w="},
      {"{Mascara|caixaalta|sha1base64}", "********"},
      {"{Abc|aparado|minusculas}", "abc"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ExpandirModelo(c.modelo, valores, TEscapeModelo::TextoXml), c.esperado) << c.modelo;
  EXPECT_EQ(Levantado([&] { ExpandirModelo("{Abc|caixaalta|sha256}", valores, TEscapeModelo::Nenhum); }),
            "Filtro de campo de modelo desconhecido: {Abc|caixaalta|sha256}");
  EXPECT_EQ(Levantado([&] { ExpandirModelo("{Abc|}", valores, TEscapeModelo::Nenhum); }),
            "Filtro de campo de modelo desconhecido: {Abc|}");
}

// A row's own declarations follow the client's, only on that row.
TEST(LinhasCorpo, DeclaracoesDaLinhaDepoisDasDoCliente) {
  constexpr std::string_view doCliente[] = {"xmlns:c=\"urn:c\""};
  constexpr std::string_view daLinha[] = {"xmlns:xd=\"http://www.w3.org/2000/09/xmldsig#\""};
  const TOperacaoSoap com{.Metodo = TMetodo::tmConsultarLote, .Operacao = "ConsultarLoteRps", .Prefixo = "api",
                          .NameSpace = TLocalNameSpace::NoEnvelope, .Declaracoes = daLinha};
  const TOperacaoSoap sem{.Metodo = TMetodo::tmGerar, .Operacao = "GerarNfse", .Prefixo = "api",
                          .NameSpace = TLocalNameSpace::NoEnvelope};
  const TDefinicaoClienteSoap def{.Declaracoes = doCliente};
  EXPECT_EQ(DeclaracoesOperacao(def, com, "urn:api/"),
            (std::vector<std::string>{"xmlns:api=\"urn:api/\"", "xmlns:c=\"urn:c\"",
                                      "xmlns:xd=\"http://www.w3.org/2000/09/xmldsig#\""}));
  EXPECT_EQ(DeclaracoesOperacao(def, sem, "urn:api/"),
            (std::vector<std::string>{"xmlns:api=\"urn:api/\"", "xmlns:c=\"urn:c\""}));
}

// Headers of one environment only, a REST row's header in place of the
// client's of the same name, and the last token request's {Token}.
TEST(LinhasCabecalhos, PorAmbienteEDaLinhaRestNoLugarDoMesmoNome) {
  constexpr TCabecalhoHttp cabecalhos[] = {
      {"codigo", "{Senha}"},
      {"token", "{Token}"},
      {"producao", "true", TAmbienteCabecalho::Producao},
      {"homologacao", "sim", TAmbienteCabecalho::Homologacao},
  };
  constexpr TCabecalhoHttp daLinha[] = {{"token", "{ChaveAcesso}"}};
  const TDefinicaoClienteSoap def{.Cabecalhos = cabecalhos};
  const TOperacaoRest comToken{.Metodo = TMetodo::tmGerarToken, .Cabecalhos = daLinha};
  const TOperacaoRest semToken{.Metodo = TMetodo::tmConsultarLote};
  TVozuNFSeX nfse;
  auto& e = nfse.Configuracoes().Geral().Emitente();
  e.WSSenha = "3000001";
  e.WSChaveAcesso = "chave\r\nX: 1";
  nfse.WebService().GerarToken.Token = "tok-9";
  const struct {
    bool homologacao;
    const TOperacaoRest* rest;
    std::vector<std::string> linhas;
  } casos[] = {
      {false, &semToken, {"codigo: 3000001", "token: tok-9", "producao: true"}},
      {true, &semToken, {"codigo: 3000001", "token: tok-9", "homologacao: sim"}},
      {false, &comToken, {"codigo: 3000001", "producao: true", "token: chaveX: 1"}},
      {false, nullptr, {"codigo: 3000001", "token: tok-9", "producao: true"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.homologacao) + (c.rest == &comToken ? " token" : ""));
    nfse.Configuracoes().WebServices().SetAmbiente(c.homologacao ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                                                                 : VozuDFeConversao::TVozuTipoAmbiente::taProducao);
    vero::foundation::THttpHeader h;
    bool base = false;
    DefinirCabecalhosDaTabela(def, &nfse, h, [&](vero::foundation::THttpHeader&) { base = true; }, c.rest);
    EXPECT_TRUE(base);
    std::vector<std::string> linhas;
    for (int i = 0; i < h.Count(); ++i) linhas.push_back(h[i]);
    EXPECT_EQ(linhas, c.linhas);
  }
  // Masked where it is saved.
  EXPECT_EQ(ValorDoComponente(&nfse, "Token", true), std::string(cSenhaMascarada));
  EXPECT_EQ(ValorDoComponente(&nfse, "Token", false), "tok-9");
}

// An answer step named by a city parameter: the walk takes the
// parameter's element; without the parameter the step is left out and the
// walk ends on the element before it.
constexpr TOperacaoSoap kNomeDoParametro[] = {
    {.Metodo = TMetodo::tmConsultarLote, .Operacao = "ConsultarLoteRps", .Prefixo = "ws",
     .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "xml", .Resposta1 = "ConsultarLoteRpsResponse",
     .Resposta2 = "{Param.ResponseTag}", .Resposta3 = "ConsultarLoteRpsResposta"},
};
constexpr TDefinicaoClienteSoap kClienteParametro{.NameSpaceProducao = "urn:tres", .Operacoes = kNomeDoParametro};
constexpr TDefinicaoProvedor kDefinicaoParametro{.Cliente = TTipoClienteNFSe::Soap11, .MimeType = "text/xml",
                                                 .Operacoes = &kClienteParametro};

class LinhasCaminhoDoParametro : public LinhasNoServidor {};

TEST_F(LinhasCaminhoDoParametro, PassoDaRespostaPeloParametroDaCidade) {
  const struct {
    const char* params;
    const char* inicio;  // what the reply steps get
  } casos[] = {{"ResponseTag:outputXML", "<ConsultarLoteRpsResposta"},
               {"ResponseTag:retorno", "<ConsultarLoteRpsResponse>"},
               {"", "<ConsultarLoteRpsResponse>"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.params);
    Preparar(0, false);
    nfse.FabricaProvedor = [](TVozuNFSeX& n, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
      return TVozuNFSeXProvider::Criar<TProvedorDeCaminho>(&n, &kDefinicaoParametro);
    };
    nfse.CriarProvedor();
    auto* p = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(p, nullptr);
    p->GetConfigGeral().Params.SetParams(c.params);
    servidor.DefinirRespostaNFSe(200,
                                 "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                 "<r:ConsultarLoteRps xmlns:r=\"urn:tres\"><ConsultarLoteRpsResponse><outputXML>"
                                 "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                 "<Situacao>4</Situacao></ConsultarLoteRpsResposta></outputXML>"
                                 "</ConsultarLoteRpsResponse></r:ConsultarLoteRps></s:Body></s:Envelope>");
    TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
    r.Protocolo = "55";
    p->ConsultaLoteRps();
    EXPECT_EQ(r.XmlRetorno().rfind(c.inicio, 0), 0u) << r.XmlRetorno();
  }
}

// A row that sends its message without the first XML declaration: only
// that one goes, wherever later ones stand; a row without it sends the
// message as it is.
TEST(LinhasCorpo, SemDeclaracaoTiraSoAPrimeira) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const struct {
    const char* caso;
    std::string mensagem;
    std::string esperada;
  } casos[] = {
      {"duas", decl + "<A/>" + decl + "<B/>", "<A/>" + decl + "<B/>"},
      {"nenhuma", "<A/><B/>", "<A/><B/>"},
      {"vazia", "", ""},
  };
  TOperacaoSoap op{.Metodo = conv::TMetodo::tmRecepcionar, .Operacao = "Recepcionar", .Prefixo = "e",
                   .NameSpace = TLocalNameSpace::Nenhum, .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA,
                   .SemDeclaracao = true};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(MensagemDaOperacao(op, c.mensagem), c.esperada);
  }
  op.SemDeclaracao = false;
  EXPECT_EQ(MensagemDaOperacao(op, decl + "<A/>"), decl + "<A/>");
}

// The byte-order mark goes only from the start: the same bytes further on
// (a PDF's) stay.
TEST(LinhasLimpeza, RemoverUTF8BOMSoNoInicio) {
  const std::string bom = "\xEF\xBB\xBF";
  constexpr TLimpeza passos[] = {{TPassoLimpeza::RemoverUTF8BOM}};
  const auto base = [](const std::string& s) { return s; };
  EXPECT_EQ(LimparRetorno(passos, bom + "%PDF-1.4 " + bom + " x", base), "%PDF-1.4 " + bom + " x");
  EXPECT_EQ(LimparRetorno(passos, "<a/>" + bom, base), "<a/>" + bom);
  EXPECT_EQ(LimparRetorno(passos, "", base), "");
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// A bare "&" escaped, the five entities kept (a numeric reference is no
// one of them), and the three control characters XML refuses dropped.
TEST(LinhasLimpeza, EntidadesXmlEscapaOEComercialSoltoETiraOsControles) {
  const TLimpeza passos[] = {{TPassoLimpeza::EntidadesXml}};
  const struct {
    std::string entrada;
    std::string saida;
  } casos[] = {
      {"<u>https://n.example/v?a=1&b=2</u>", "<u>https://n.example/v?a=1&amp;b=2</u>"},
      {"<t>&lt;x&gt; &amp; &apos;y&quot;</t>", "<t>&lt;x&gt; &amp; &apos;y&quot;</t>"},
      {"<t>&#39; &amp &</t>", "<t>&amp;#39; &amp;amp &amp;</t>"},
      {std::string("<t>a\x0B" "b\x0C" "c") + '\0' + "d\t\n</t>", "<t>abcd\t\n</t>"},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(LimparRetorno(passos, c.entrada, [](const std::string& t) { return t; }), c.saida);
  }
}

// A secret member's string value masked wherever it stands; a member of
// another name, a value that is no string and the rest left as they are.
TEST(LinhasSegredos, MembrosSecretosDoJSONMascarados) {
  constexpr std::string_view membros[] = {"access_token"};
  const struct {
    const char* entrada;
    const char* saida;
  } casos[] = {
      {"{\"access_token\":\"abc\\\"d\",\"x\":1}", "{\"access_token\":\"********\",\"x\":1}"},
      {"{ \"access_token\" : \"abc\" , \"access_token2\":\"k\"}", "{ \"access_token\" : \"********\" , \"access_token2\":\"k\"}"},
      {"[{\"access_token\":\"a\"},{\"access_token\":\"b\"}]", "[{\"access_token\":\"********\"},{\"access_token\":\"********\"}]"},
      {"{\"access_token\":null}", "{\"access_token\":null}"},
      {"<a>access_token</a>", "<a>access_token</a>"},
  };
  for (const auto& c : casos) EXPECT_EQ(MascararMembrosJSON(c.entrada, membros), c.saida) << c.entrada;
  EXPECT_EQ(MascararMembrosJSON("{\"access_token\":\"abc\"}", {}), "{\"access_token\":\"abc\"}");
}

// A REST row with an authorization of its own (the client identifier and
// its secret) and none of the client's further headers; the other rows
// keep the client's.
TEST(LinhasCabecalhos, AutorizacaoEApenasOsCabecalhosDaLinhaRest) {
  constexpr TCabecalhoHttp doCliente[] = {{"Authorization", "Bearer {Token}"}, {"Accept", "*/*"}};
  const TDefinicaoClienteSoap def{.Cabecalhos = doCliente};
  const TOperacaoRest token{.Metodo = TMetodo::tmGerarToken, .Autenticacao = TAutenticacaoHttp::BasicChaveFrase,
                            .SoCabecalhosDaLinha = true};
  const TOperacaoRest soAutorizacao{.Metodo = TMetodo::tmGerarToken,
                                    .Autenticacao = TAutenticacaoHttp::BasicChaveFrase};
  const TOperacaoRest outra{.Metodo = TMetodo::tmGerar};
  TVozuNFSeX nfse;
  auto& e = nfse.Configuracoes().Geral().Emitente();
  e.WSChaveAcesso = "id9";
  e.WSFraseSecr = "seg&<";
  nfse.WebService().GerarToken.Token = "tok-9";
  const struct {
    const TOperacaoRest* rest;
    bool base;
    std::vector<std::string> linhas;
  } casos[] = {
      {&token, false, {"Authorization: Basic aWQ5OnNlZyY8"}},
      // The client's header of that name comes after and wins.
      {&soAutorizacao, false, {"Authorization: Bearer tok-9", "Accept: */*"}},
      {&outra, true, {"Authorization: Bearer tok-9", "Accept: */*"}},
  };
  for (const auto& c : casos) {
    vero::foundation::THttpHeader h;
    bool base = false;
    DefinirCabecalhosDaTabela(def, &nfse, h, [&](vero::foundation::THttpHeader&) { base = true; }, c.rest);
    EXPECT_EQ(base, c.base);
    std::vector<std::string> linhas;
    for (int i = 0; i < h.Count(); ++i) linhas.push_back(h[i]);
    EXPECT_EQ(linhas, c.linhas);
  }
  // Without a client identifier the header is a colon and the secret.
  e.WSChaveAcesso.clear();
  vero::foundation::THttpHeader h;
  DefinirCabecalhosDaTabela(def, &nfse, h, [](vero::foundation::THttpHeader&) {}, &token);
  ASSERT_EQ(h.Count(), 1);
  EXPECT_EQ(std::string(h[0]), "Authorization: Basic " + vero::foundation::EncodeBase64(":seg&<"));
}

// One header document for two operations: the row that names its root
// otherwise changes both tags, and only that row.
TEST(LinhasCorpo, TrocaNoCabecalhoSoDaLinha) {
  const std::string cabecalho = "<cabecalhoLote xmlns=\"urn:c\"><versao>1.00</versao></cabecalhoLote>";
  const TOperacaoSoap troca{.Metodo = conv::TMetodo::tmCancelarNFSe, .Operacao = "executar",
                            .ArgCabecalho = "arg0", .ArgMensagem = "arg1", .TrocaCabecalhoDe = "cabecalhoLote",
                            .TrocaCabecalhoPara = "cabecalhoCancelamentoLote"};
  EXPECT_EQ(CabecalhoDaOperacao(troca, cabecalho),
            "<cabecalhoCancelamentoLote xmlns=\"urn:c\"><versao>1.00</versao></cabecalhoCancelamentoLote>");
  const TOperacaoSoap sem{.Metodo = conv::TMetodo::tmGerar, .Operacao = "executar", .ArgCabecalho = "arg0",
                          .ArgMensagem = "arg1"};
  EXPECT_EQ(CabecalhoDaOperacao(sem, cabecalho), cabecalho);
  EXPECT_EQ(CabecalhoDaOperacao(troca, ""), "");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
