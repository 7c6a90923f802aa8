// The distribution request and the reader of its answer.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/dfe/DistDFeInt.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents {
namespace {

using VozuDFeConversao::TSchemaDFe;

// GerarXML hands the text back through its argument. The request is taken by non-const reference
// because writing also changes it: CNPJCPF is left normalised.
std::string Pedido(TDistDFeInt& p) {
  std::string xml;
  p.GerarXML(xml);
  return xml;
}

TEST(DistDFeInt, ChoosesTheQueryAndFormsTheParty) {
  const std::string ns = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
  // After the namespace come the wrapper element, the group and the field of the query by key, and
  // whether cUFAutor is written. The names differ between document families, so they are given
  // from outside.
  TDistDFeInt p("1.01", ns, "nfeDadosMsg", "consChNFe", "chNFe", true);
  p.cUFAutor = 35;
  // The punctuation is stripped first and the length then picks the element: 11 digits are left,
  // so CPF is written. Both NSU and chDFe are filled below to show that NSU wins, and "45" is
  // padded to 15 digits.
  p.CNPJCPF = "123.456.789-09";
  p.NSU = "45";
  p.chDFe = "352612";
  EXPECT_EQ(Pedido(p),
            "<nfeDadosMsg><distDFeInt " + ns + " versao=\"1.01\"><tpAmb>2</tpAmb><cUFAutor>35</cUFAutor>"
            "<CPF>12345678909</CPF><consNSU><NSU>000000000000045</NSU></consNSU></distDFeInt></nfeDadosMsg>");
  // Writing leaves the bare digits in the request itself, so a second write starts from the
  // normalised value.
  EXPECT_EQ(p.CNPJCPF, "12345678909");
  // Without an NSU the key is used. The 13 digits do not fit a CPF, so they are padded to 14 and
  // written as CNPJ.
  p.NSU.clear();
  p.CNPJCPF = "6157250000116";
  EXPECT_NE(Pedido(p).find("<CNPJ>06157250000116</CNPJ><consChNFe><chNFe>352612</chNFe></consChNFe>"),
            std::string::npos);
  // With neither NSU nor key the request falls back to distNSU. ultNSU was not set, so it is sent
  // as fifteen zeros, and the empty party still writes an empty CPF.
  p.chDFe.clear();
  p.CNPJCPF.clear();
  EXPECT_NE(Pedido(p).find("<CPF></CPF><distNSU><ultNSU>000000000000000</ultNSU></distNSU>"), std::string::npos);

  // An empty wrapper name writes distDFeInt as the root, and false leaves cUFAutor out although it
  // is set to 35.
  TDistDFeInt m("3.00", "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"", "", "consChMDFe", "chMDFe", false);
  m.cUFAutor = 35;
  m.CNPJCPF = "06157250000116";
  // rfind with position 0 matches only at the start of the text, so the test compares the
  // beginning and ignores the rest.
  EXPECT_EQ(Pedido(m).rfind("<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2"
                            "</tpAmb><CNPJ>",
                            0),
            0u);
}

// Packs an entry in the order the reader has to undo: gzip first, then Base64. The schema
// attribute tells the reader which kind of document is inside.
std::string DocZip(const std::string& ANSU, const std::string& ASchema, const std::string& AXml) {
  return "<docZip NSU=\"" + ANSU + "\" schema=\"" + ASchema + "\">" +
         vero::foundation::EncodeBase64(vero::foundation::GZipCompress(AXml)) + "</docZip>";
}

// The header is the same for the tests that use it, so they can check that it survives a bad
// entry. An empty ALote gives an answer with no loteDistDFeInt at all.
std::string Resposta(const std::string& ALote) {
  return "<retDistDFeInt versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>1</verAplic><cStat>138</cStat>"
         "<xMotivo>Documento localizado</xMotivo><dhResp>2026-12-27T10:00:00-03:00</dhResp><ultNSU>000000000000002"
         "</ultNSU><maxNSU>000000000000009</maxNSU>" +
         ALote + "</retDistDFeInt>";
}

TEST(RetDistDFeInt, DecodesSummariesAndKeepsTheListWithoutALot) {
  // The reader works without a component; "NFe" is the family whose element names it looks for.
  TRetDistDFeInt r(nullptr, "NFe");
  r.XmlRetorno = Resposta(
      "<loteDistDFeInt>" +
      DocZip("000000000000001", "resNFe_v1.01.xsd",
             "<resNFe><chNFe>K1</chNFe><CPF>12345678909</CPF><xNome>A</xNome><vNF>10.50</vNF><cSitNFe>3</cSitNFe>"
             "</resNFe>") +
      DocZip("000000000000002", "procEventoNFe_v1.00.xsd",
             "<procEventoNFe><evento><infEvento Id=\"ID1101113526\"><tpEvento>110111</tpEvento><nSeqEvento>2"
             "</nSeqEvento></infEvento></evento></procEventoNFe>") +
      "</loteDistDFeInt>");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.cStat, 138);
  EXPECT_EQ(r.maxNSU, "000000000000009");
  ASSERT_EQ(r.docZip.Count(), 2);
  const auto& res = r.docZip.Items(0);
  // The kind comes from the schema file name without its version: resNFe_v1.01.xsd becomes
  // schresNFe.
  EXPECT_EQ(res.schema, TSchemaDFe::schresNFe);
  EXPECT_EQ(res.resDFe.chDFe, "K1");
  EXPECT_EQ(res.resDFe.CNPJCPF, "12345678909");
  EXPECT_DOUBLE_EQ(res.resDFe.vNF, 10.5);
  // The 3 in cSitNFe is mapped to the cancelled state.
  EXPECT_EQ(res.resDFe.cSitDFe, VozuDFeConversao::TSituacaoDFe::snCancelado);
  // The unpacked text had no XML declaration; the reader puts one in front before keeping it.
  EXPECT_EQ(res.XML.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe>", 0), 0u);
  // Without a component no folder is proposed.
  EXPECT_EQ(res.NomeArq, "K1-resNFe.xml");
  EXPECT_EQ(r.docZip.Items(1).schema, TSchemaDFe::schprocEventoNFe);
  EXPECT_EQ(r.docZip.Items(1).procEvento.nSeqEvento, 2);

  // An answer without a lot leaves the list alone, so the two entries of the first read are still
  // there. A caller that reuses the reader must not take Count as the size of the latest answer.
  r.XmlRetorno = Resposta("");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.docZip.Count(), 2);
}

TEST(RetDistDFeInt, AnUnknownSchemaFailsTheRead) {
  TRetDistDFeInt r(nullptr, "NFe");
  r.XmlRetorno = Resposta("<loteDistDFeInt>" + DocZip("1", "semNome_v1.00.xsd", "<a/>") +
                          DocZip("2", "resNFe_v1.01.xsd", "<resNFe><chNFe>K2</chNFe></resNFe>") + "</loteDistDFeInt>");
  // One unreadable entry makes the whole read return false, but the header and the other entries
  // are filled in. False therefore does not mean that there is nothing to use.
  EXPECT_FALSE(r.LerXml());
  EXPECT_EQ(r.cStat, 138);
  // The entry stays, with why; the next one is read.
  ASSERT_EQ(r.docZip.Count(), 2);
  // The message shows how the name was formed: "sch" plus the part of the file name before the
  // version.
  EXPECT_EQ(r.docZip.Items(0).Erro, "\"schsemNome\" não é um valor TSchemaDFe válido.");
  EXPECT_EQ(r.docZip.Items(0).SchemaTexto, "semNome_v1.00.xsd");
  EXPECT_EQ(r.docZip.Items(1).Erro, "");
  EXPECT_EQ(r.docZip.Items(1).resDFe.chDFe, "K2");
}

// A damaged entry is kept as it came, with why it could not be read, and
// takes nothing of the entries around it.
TEST(RetDistDFeInt, ADamagedEntryIsListedAndTheOthersAreRead) {
  // One good summary is the source of most of the damaged ones, so each of those differs from a
  // readable entry only in the step that is broken.
  const std::string resumo = "<resNFe><chNFe>K2</chNFe><xNome>B</xNome></resNFe>";
  const std::string gz = vero::foundation::GZipCompress(resumo);
  const std::string b64 = vero::foundation::EncodeBase64(gz);
  struct Caso {
    const char* nome;
    std::string infZip, erro;
  };
  // The cases follow the stages of reading: gzip data that is not gzip, gzip data cut in half, a
  // bad Base64 text, unpacked text that is not whole XML, and sound XML without the expected
  // document. Each stage has its own message, and the texts from the libraries are part of it. In
  // base64Invalido the character at index 9 is replaced by two percent signs, which are outside
  // the Base64 alphabet.
  const Caso casos[] = {
      {"naoGzip", vero::foundation::EncodeBase64(resumo),
       "Conteúdo do docZip não pôde ser descompactado: incorrect header check"},
      {"gzipTruncado", vero::foundation::EncodeBase64(gz.substr(0, gz.size() / 2)),
       "Conteúdo do docZip não pôde ser descompactado: unexpected end of compressed data"},
      {"base64Invalido", b64.substr(0, 9) + "%%" + b64.substr(10), "Conteúdo do docZip não é Base64 válido"},
      {"naoXml", vero::foundation::EncodeBase64(vero::foundation::GZipCompress("<resNFe><chNFe>K2")),
       "Documento do docZip não é um XML válido: Premature end of data in tag chNFe line 1"},
      {"semDocumento", vero::foundation::EncodeBase64(vero::foundation::GZipCompress("<nfeProc><x/></nfeProc>")),
       "Documento NFe não encontrado em nfeProc"},
  };
  for (const auto& [nome, infZip, erro] : casos) {
    SCOPED_TRACE(nome);
    TRetDistDFeInt r(nullptr, "NFe");
    // The last case needs a schema that expects a full NFe, since its XML is well formed and only
    // the document inside nfeProc is missing. The others keep the summary schema.
    const std::string esquema = std::string(nome) == "semDocumento" ? "procNFe_v4.00.xsd" : "resNFe_v1.01.xsd";
    r.XmlRetorno = Resposta("<loteDistDFeInt>" +
                            DocZip("000000000000001", "resNFe_v1.01.xsd", "<resNFe><chNFe>K1</chNFe></resNFe>") +
                            "<docZip NSU=\"000000000000002\" schema=\"" + esquema + "\">" + infZip + "</docZip>" +
                            DocZip("000000000000003", "procEventoNFe_v1.00.xsd",
                                   "<procEventoNFe><evento><infEvento Id=\"ID1101113526\"><tpEvento>110111</tpEvento>"
                                   "</infEvento></evento></procEventoNFe>") +
                            "</loteDistDFeInt>");
    EXPECT_FALSE(r.LerXml());
    EXPECT_EQ(r.cStat, 138);
    // This value comes from the header, not from the entries, so the damaged one does not change
    // it.
    EXPECT_EQ(r.ultNSU, "000000000000002");
    ASSERT_EQ(r.docZip.Count(), 3);
    EXPECT_EQ(r.docZip.Items(0).resDFe.chDFe, "K1");
    EXPECT_EQ(r.docZip.Items(0).Erro, "");
    // The entry after the damaged one is a different kind, an event, to show that reading goes on
    // with the right schema.
    EXPECT_EQ(r.docZip.Items(2).procEvento.Id, "ID1101113526");
    EXPECT_EQ(r.docZip.Items(2).Erro, "");
    const auto& d = r.docZip.Items(1);
    EXPECT_EQ(d.Erro, erro);
    EXPECT_EQ(d.NSU, "000000000000002");
    EXPECT_EQ(d.SchemaTexto, esquema);
    // The packed text is kept exactly as received, so the entry can still be examined or unpacked
    // later.
    EXPECT_EQ(d.InfZip, infZip);
    // Nothing of it counts as a document.
    EXPECT_EQ(d.XML, "");
    EXPECT_EQ(d.NomeArq, "");
    EXPECT_EQ(d.resDFe.chDFe, "");
  }
}

// An entry that unpacks past the answers' bound is refused as damaged, the
// rest read: a few kilobytes of a distribution answer cannot stand for
// gigabytes in memory.
TEST(RetDistDFeInt, AnEntryThatUnpacksPastTheBoundIsRefusedAndTheOthersRead) {
  // The bound is shared by the whole process. It is saved here and put back right after the read,
  // before the first ASSERT, because a failing ASSERT leaves the test at once and would skip the
  // restore.
  const size_t antes = vero::foundation::LimiteResposta();
  // The bound becomes 1048576 bytes, while the name below alone is 2097152 letters. A run of one
  // letter packs very small, so the bound has to act on the unpacked size and not on the entry as
  // it arrives.
  vero::foundation::DefinirLimiteResposta(size_t{1} << 20);
  const std::string bomba = vero::foundation::EncodeBase64(vero::foundation::GZipCompress(
      "<resNFe><chNFe>K2</chNFe><xNome>" + std::string(size_t{2} << 20, 'a') + "</xNome></resNFe>"));
  TRetDistDFeInt r(nullptr, "NFe");
  r.XmlRetorno = Resposta("<loteDistDFeInt>" + DocZip("1", "resNFe_v1.01.xsd", "<resNFe><chNFe>K1</chNFe></resNFe>") +
                          "<docZip NSU=\"2\" schema=\"resNFe_v1.01.xsd\">" + bomba + "</docZip></loteDistDFeInt>");
  r.LerXml();
  vero::foundation::DefinirLimiteResposta(antes);
  ASSERT_EQ(r.docZip.Count(), 2);
  EXPECT_EQ(r.docZip.Items(0).resDFe.chDFe, "K1");
  EXPECT_EQ(r.docZip.Items(1).Erro,
            "Conteúdo do docZip não pôde ser descompactado: Dados descompactados excedem 1048576 bytes");
  // Compared through empty() so that a failure prints the size and not megabytes of text.
  EXPECT_TRUE(r.docZip.Items(1).XML.empty()) << r.docZip.Items(1).XML.size() << " bytes read";
}

TEST(RetDistDFeInt, CTeFamilyReadsCTeOSAndTheAverbationEvent) {
  // The family "CTe" also covers the CTeOS layout, whose root and document elements have other
  // names than the plain CTe.
  TRetDistDFeInt r(nullptr, "CTe");
  r.XmlRetorno = Resposta(
      "<loteDistDFeInt>" +
      DocZip("1", "procCTeOS_v4.00.xsd",
             "<cteOSProc><CTeOS><infCte Id=\"CTe35261206157250000116670010000000011000000010\"><ide><dEmi>2026-12-01"
             "</dEmi></ide><emit><CNPJ>06157250000116</CNPJ></emit><vPrest><vTPrest>99.90</vTPrest></vPrest>"
             "</infCte></CTeOS><protCTe><infProt><cStat>101</cStat><nProt>1</nProt></infProt></protCTe>"
             "</cteOSProc>") +
      DocZip("2", "procEventoCTe_v4.00.xsd",
             "<procEventoCTe><eventoCTe><infEvento Id=\"ID1\"><tpEvento>610110</tpEvento><detEvento versao=\"4.00\">"
             "<CTe><chCTe>C1</chCTe><modal>01</modal></CTe><itensAverbados><nItem>1</nItem><qItem>2.5</qItem>"
             "</itensAverbados><itensAverbados><nItem>2</nItem></itensAverbados></detEvento></infEvento>"
             "</eventoCTe></procEventoCTe>") +
      "</loteDistDFeInt>");
  ASSERT_TRUE(r.LerXml());
  const auto& cte = r.docZip.Items(0).resDFe;
  // The key is the Id without its three letters "CTe", which leaves 44 digits.
  EXPECT_EQ(cte.chDFe, "35261206157250000116670010000000011000000010");
  // A CTe has no vNF element; the total of the service, vTPrest, fills that field.
  EXPECT_DOUBLE_EQ(cte.vNF, 99.9);
  // Here the date of issue is dEmi, a date without a time, and it must still be read.
  EXPECT_NE(cte.dhEmi, 0);
  // The state comes from the protocol: cStat 101 is read as cancelled.
  EXPECT_EQ(cte.cSitDFe, VozuDFeConversao::TSituacaoDFe::snCancelado);
  const auto& det = r.docZip.Items(1).procEvento.detEvento;
  EXPECT_EQ(det.CTe.chCTe, "C1");
  // Each repeated itensAverbados group becomes one element, in the order of the text. The second
  // has no qItem, which does not stop it from being added.
  ASSERT_EQ(det.itensAverbados.size(), 2u);
  EXPECT_DOUBLE_EQ(det.itensAverbados[0].qItem, 2.5);
  EXPECT_EQ(det.itensAverbados[1].nItem, 2);
}

}  // namespace
}  // namespace vero::documents
