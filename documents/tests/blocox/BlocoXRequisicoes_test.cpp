// The eight request files: each written whole, signed without its
// declaration and judged by xmlsec1, with the reason's edge cases.

#include <gtest/gtest.h>

#include <string>

#include "documents/blocox/BlocoXRequisicoes.h"
#include "documents/tests/blocox/BlocoXDeTeste.h"

namespace vero::documents::blocox::testes {
namespace {

using R = TTipoRequisicaoBlocoX;

// Kept apart from the expected texts because the unsigned form starts with it and the signed form
// must not contain it.
const std::string kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// One request type with its input and the unsigned text it must give, without the declaration. An
// empty reason goes with the types that write no "Motivo".
struct CasoRequisicao {
  R tipo;
  const char* valor;
  const char* motivo;
  std::string esperado;
};

// The type cannot be told from the root alone: consulting the processing, reprocessing and
// cancelling all write "Manutencao", and the last two have the same layout. The value appears as
// "Recibo", "IE" or "CNPJ" according to the type.
const CasoRequisicao kCasos[] = {
    {R::ConsultarProcessamentoArquivo, "R-0001", "",
     "<Manutencao Versao=\"1.0\"><Mensagem><Recibo>R-0001</Recibo></Mensagem></Manutencao>"},
    {R::ReprocessarArquivo, "R-0002", "Erro na leitura",
     "<Manutencao Versao=\"1.0\"><Mensagem><Recibo>R-0002</Recibo><Motivo>Erro na leitura</Motivo></Mensagem>"
     "</Manutencao>"},
    {R::CancelarArquivo, "R-0003", "Enviado em duplicidade",
     "<Manutencao Versao=\"1.0\"><Mensagem><Recibo>R-0003</Recibo><Motivo>Enviado em duplicidade</Motivo>"
     "</Mensagem></Manutencao>"},
    {R::ConsultarHistoricoArquivo, "R-0004", "",
     "<ConsultarHistoricoArquivo Versao=\"1.0\"><Mensagem><Recibo>R-0004</Recibo></Mensagem>"
     "</ConsultarHistoricoArquivo>"},
    {R::DownloadArquivo, "R-0005", "",
     "<DownloadArquivo Versao=\"1.0\"><Mensagem><Recibo>R-0005</Recibo></Mensagem></DownloadArquivo>"},
    {R::ListarArquivos, "251234567", "",
     "<ListarArquivos Versao=\"1.0\"><Mensagem><IE>251234567</IE></Mensagem></ListarArquivos>"},
    {R::ConsultarPendenciasContribuinte, "251234567", "",
     "<ConsultarPendenciasContribuinte Versao=\"1.0\"><Mensagem><IE>251234567</IE></Mensagem>"
     "</ConsultarPendenciasContribuinte>"},
    {R::ConsultarPendenciasDesenvolvedorPafEcf, "11222333000181", "",
     "<ConsultarPendenciasDesenvolvedorPafEcf Versao=\"1.0\"><Mensagem><CNPJ>11222333000181</CNPJ></Mensagem>"
     "</ConsultarPendenciasDesenvolvedorPafEcf>"},
};

using RequisicoesBlocoX = ComponenteBlocoX;

TEST_F(RequisicoesBlocoX, EachRequestUnsignedAndSigned) {
  for (const CasoRequisicao& c : kCasos) {
    SCOPED_TRACE(c.esperado);
    TRivaVivudE_Requisicao& r = blocox.Requisicao(c.tipo);
    // Requests drop the declaration on signing without being told to; nothing has set this flag
    // yet.
    EXPECT_TRUE(r.RemoverDeclaracao());
    r.DefinirValores(c.valor, c.motivo);
    r.GerarXML(false);
    EXPECT_EQ(r.XMLOriginal(), kDeclaracao + c.esperado);
    EXPECT_EQ(r.XMLAssinado(), "");

    // Generates again on the same object with the values already given, so signing must leave the
    // unsigned text as it was.
    r.GerarXML(true);
    // Signed: no declaration, the root first; the unsigned text keeps it.
    EXPECT_EQ(r.XMLOriginal(), kDeclaracao + c.esperado);
    const std::string& assinado = r.XMLAssinado();
    EXPECT_EQ(assinado.find("<?xml"), std::string::npos) << assinado;
    // Everything before the first space, such as "<Manutencao", which is the opening of the root
    // without its attribute.
    const std::string raiz = c.esperado.substr(0, c.esperado.find(' '));
    EXPECT_EQ(assinado.rfind(raiz + " Versao=\"1.0\"><Mensagem>", 0), 0u) << assinado;
    const auto v = Verificar(assinado);
    EXPECT_EQ(v.exitCode, 0) << v.output << "\n" << assinado;
    // Changes the first character of the value, "R-0001" to "X-0001". The first match is the one
    // inside "Mensagem", because the signed text was just shown to begin with the root and that
    // element. Without this step a judge that accepts everything would go unnoticed.
    std::string mudado = assinado;
    mudado.replace(mudado.find(c.valor), 1, "X");
    EXPECT_NE(Verificar(mudado).exitCode, 0) << "a change inside Mensagem passes";
  }
}

// The identification records play no part in a request.
TEST_F(RequisicoesBlocoX, RequestsCarryNoIdentification) {
  // An IE unlike the one the fixture gives the establishment, so a value taken from there would
  // show. The whole text is compared, which leaves no room for the other records.
  blocox.ListarArquivos().IE = "1";
  blocox.ListarArquivos().GerarXML();
  EXPECT_EQ(blocox.ListarArquivos().XMLOriginal(),
            kDeclaracao + "<ListarArquivos Versao=\"1.0\"><Mensagem><IE>1</IE></Mensagem></ListarArquivos>");
}

TEST_F(RequisicoesBlocoX, ReasonEmptyOrTooLong) {
  TRivaVivudE_ReprocessarArquivo& r = blocox.ReprocessarArquivo();
  r.Recibo = "R-9";
  // For a type that has a reason, an empty one does not remove the element: "<Motivo/>" is written
  // and an alert names it.
  r.Motivo = "";
  r.GerarXML();
  EXPECT_EQ(r.XMLOriginal(), kDeclaracao +
                                 "<Manutencao Versao=\"1.0\"><Mensagem><Recibo>R-9</Recibo><Motivo/></Mensagem>"
                                 "</Manutencao>");
  EXPECT_NE(r.Gerador().ListaDeAlertas().Text().find("Motivo() - Nenhum valor informado."), std::string::npos);

  TRivaVivudE_CancelarArquivo& c = blocox.CancelarArquivo();
  c.Recibo = "R-9";
  // Too long by the generator's limit, yet all 1001 letters are written. Length is reported
  // through the alerts and does not stop the generation or cut the text.
  c.Motivo = std::string(1001, 'm');
  c.GerarXML();
  EXPECT_NE(c.XMLOriginal().find("<Motivo>" + std::string(1001, 'm') + "</Motivo>"), std::string::npos);
  EXPECT_NE(c.Gerador().ListaDeAlertas().Text().find("Tamanho maior que o máximo permitido"), std::string::npos);
  // A new generation starts with no alerts of the last.
  c.Motivo = "curto";
  c.GerarXML();
  EXPECT_EQ(c.Gerador().ListaDeAlertas().Count(), 0);
}

// No format is checked: a value of any form is written as it is, after
// the text treatment.
TEST_F(RequisicoesBlocoX, ValuesAreNotChecked) {
  TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf& d = blocox.ConsultarPendenciasDesenvolvedorPafEcf();
  // Only the outer spaces go. The points, slash and hyphen stay, so the caller has to strip them
  // if plain digits are wanted.
  d.CNPJ = " 11.222.333/0001-81 ";
  d.GerarXML();
  EXPECT_NE(d.XMLOriginal().find("<CNPJ>11.222.333/0001-81</CNPJ>"), std::string::npos) << d.XMLOriginal();
}

// The second argument chooses which text is saved, the unsigned one or the signed one. The file
// ends with a line break that neither text has in memory.
TEST_F(RequisicoesBlocoX, SaveToFileName) {
  TRivaVivudE_DownloadArquivo& d = blocox.DownloadArquivo();
  d.Recibo = "R-7";
  d.SaveToFileName(caixa.Path("d.xml"), false);
  EXPECT_EQ(caixa.Read("d.xml"), kDeclaracao +
                                     "<DownloadArquivo Versao=\"1.0\"><Mensagem><Recibo>R-7</Recibo></Mensagem>"
                                     "</DownloadArquivo>\r\n");
  // Saves over the same path, and the full comparison below shows that nothing of the unsigned
  // file remains.
  d.SaveToFileName(caixa.Path("d.xml"), true);
  const std::string gravado = caixa.Read("d.xml");
  EXPECT_EQ(gravado, d.XMLAssinado() + "\r\n");
  EXPECT_EQ(gravado.rfind("<DownloadArquivo", 0), 0u);
  // Judges the bytes as read from disk. The added line break comes after the root element, so it
  // does not disturb the signature.
  EXPECT_EQ(Verificar(gravado).exitCode, 0);
}

}  // namespace
}  // namespace vero::documents::blocox::testes
