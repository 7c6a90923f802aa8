// The BR Code: items, templates, the CRC and the parse, against published
// payloads, the worked dynamic code and pix-utils as an outside parser.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "boleto/pix/VozuPIXBRCode.h"
#include "boleto/pix/VozuPIXUtil.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto {
namespace {

// Checks the Pix text in both directions: SetAsString takes a payload apart into numbered items
// and templates, and AsString puts the stored items together and closes them with the CRC. Each
// item is a two-digit number, a two-digit length and the value, and templates hold a list of such
// items as their value. Setters normalise or refuse a value when it is given, while missing fields
// are noticed only when the text is composed; IgnoreErrors lifts some of these checks but not all.
// The reference payloads come from a JSON file, read again on every call of this helper.
nlohmann::json Vetores() {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/pix/brcode_vectors.json");
  // If the file cannot be opened the stream gives no data and parse throws, so a test cannot pass
  // by looping over nothing.
  return nlohmann::json::parse(f);
}

std::string Payload(const std::string& id) {
  for (const auto& v : Vetores())
    if (v["id"] == id) return v["payload"];
  // An unknown id is recorded as a failure and the empty string returned; FAIL is not possible
  // here because it returns without a value.
  ADD_FAILURE() << "no vector " << id;
  return {};
}

// The whole message of what `acao` raises, or "" when nothing is raised.
std::string Erro(const std::function<void()>& acao) {
  try {
    // Exceptions other than EVozuPixException pass through and fail the calling test.
    acao();
  } catch (const EVozuPixException& e) {
    return e.what();
  }
  return {};
}

// Item 26 shows how lengths nest: 0014br.gov.bcb.pix takes 18 characters and 2512loc/9d36b84f
// takes 16, hence 2634. The final 6304 announces the four CRC digits, 5645.
const std::string kExemplo =
    "00020101021226340014br.gov.bcb.pix2512loc/9d36b84f5204000053039865802BR5912LOJA EXEMPLO6006RECIFE6108500000006207"
    "0503***63045645";

TEST(BRCode, CRCDoTextoDeConferenciaEDosPayloadsPublicados) {
  EXPECT_EQ(CRC16BRCode("123456789"), "29B1");
  // With no input the starting value comes out unchanged, so this pins both the initial FFFF and
  // the absence of a final inversion.
  EXPECT_EQ(CRC16BRCode(""), "FFFF");
  const auto vetores = Vetores();
  ASSERT_EQ(vetores.size(), 15u);
  for (const auto& v : vetores) {
    const std::string payload = v["payload"];
    // The last four characters are the CRC itself. Everything before them is covered, including
    // the 6304 that introduces it.
    EXPECT_EQ(CRC16BRCode(payload.substr(0, payload.size() - 4)), std::string(v["crc16_ccitt_false"])) << v["id"];
  }
}

TEST(BRCode, LeituraDaOsItensEOsModelosPublicados) {
  for (const auto& v : Vetores()) {
    TVozuBRCode pix;
    pix.SetAsString(std::string(v["payload"]));
    EXPECT_EQ(pix.Count(), static_cast<int>(v["tlv"].size())) << v["id"];
    for (const auto& par : v["tlv"])
      EXPECT_EQ(pix.GetValueByID(static_cast<uint8_t>(std::stoi(std::string(par[0])))), std::string(par[1]))
          << v["id"] << " item " << par[0];
    const std::pair<const char*, TVozuEMVList*> modelos[] = {{"26", &pix.MerchantAccountInformation},
                                                             {"62", &pix.AdditionalDataField},
                                                             {"80", &pix.UnreservedTemplate}};
    for (const auto& [item, lista] : modelos) {
      // A template the payload does not have counts as an empty list, so Count must be 0: the
      // "***" that a new code holds in template 62 may not survive a read.
      const auto sub = v["nested"].contains(item) ? v["nested"][item] : nlohmann::json::array();
      EXPECT_EQ(lista->Count(), static_cast<int>(sub.size())) << v["id"] << " template " << item;
      for (const auto& par : sub)
        EXPECT_EQ(lista->GetValueByID(static_cast<uint8_t>(std::stoi(std::string(par[0])))), std::string(par[1]))
            << v["id"] << " template " << item << " item " << par[0];
    }
    EXPECT_EQ(pix.OtherMerchantAccountInformation.Count(), 0) << v["id"];
  }
}

TEST(BRCode, LerEComporDevolveCadaPayload) {
  // Template 80 always carries "br.com.other" as its identifier, so the
  // codes that put the central bank's there come back with it replaced
  // (lengths and CRC recomputed by Python's binascii.crc_hqx).
  const std::pair<const char*, const char*> trocados[] = {
      {"pixu-11",
       "00020126780014br.gov.bcb.pix0136f4c6089a-bfde-4c00-a2d9-9eaa584b02190216CobrancaEstatica52040000530398654066"
       "50.345802BR5903Pix6008BRASILIA6229052580a2d0a923984e8dbb80b4adf80930012br.com.other2573qr-h.sandbox.pix.bcb."
       "gov.br/rest/api/rec/d7913bcbfc4947c9811669db12b403746304EE9D"},
      {"pixu-12",
       "00020126370014br.gov.bcb.pix0115thalesog@me.com520400005303986540510.005802BR5914THALES OGLIARI6015SAO MIGUE"
       "L DO O62070503***80760012br.com.other2556payload.psp.com/rec/3ec9d2f9-5f03-4e0e-820d-63a81e769e8763048702"},
      {"pixu-13",
       "00020101021226940014br.gov.bcb.pix2572qr-h.sandbox.pix.bcb.gov.br/rest/api/v2/7b2d64c4eb744a2d92a4dd5f8cfc4d"
       "fa5204000053039865802BR5913FULANO DE TAL6008BRASILIA62070503***80930012br.com.other2573qr-h.sandbox.pix.bcb."
       "gov.br/rest/api/rec/3d29b94249c54b3f8c533d729f59b5e56304A8D3"},
      {"pixu-14",
       "00020126180014br.gov.bcb.pix5204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***80930012br.com.othe"
       "r2573qr-h.sandbox.pix.bcb.gov.br/rest/api/rec/5ee5232ead29422396b44f5eb67180d66304CA76"},
      {"pixu-15",
       "00020126180014br.gov.bcb.pix5204000053039865802BR5914THALES OGLIARI6015SAO MIGUEL DO O62070503***80760012br."
       "com.other2556payload.psp.com/rec/3ec9d2f9-5f03-4e0e-820d-63a81e769e876304AF0B"},
  };
  int iguais = 0;
  for (const auto& v : Vetores()) {
    const std::string payload = v["payload"];
    std::string esperado = payload;
    // The payload is its own expected result unless its id is listed above.
    for (const auto& [id, texto] : trocados)
      if (v["id"] == id) esperado = texto;
    if (esperado == payload) ++iguais;
    TVozuBRCode pix;
    pix.SetAsString(payload);
    EXPECT_EQ(pix.AsString(), esperado) << v["id"];
    // Composing writes into the object, for example the CRC into item 63, so a second call must
    // not add to or alter the first result.
    EXPECT_EQ(pix.AsString(), esperado) << v["id"] << " composed twice";
  }
  // 15 vectors less the 5 replaced ones. A mistyped id in the list above would go unused and
  // change this count.
  EXPECT_EQ(iguais, 10);
}

TEST(BRCode, ExemploDinamicoByteAByte) {
  // Only four fields are set. Items 00, 01, 52, 53, 58 and 62 of the expected text come from the
  // defaults of the dynamic code.
  TVozuPIXQRCodeDinamico pix;
  pix.SetMerchantName("LOJA EXEMPLO");
  pix.SetMerchantCity("RECIFE");
  pix.SetPostalCode("50000-000");
  pix.SetURL("loc/9d36b84f");
  const std::string texto = pix.AsString();
  EXPECT_EQ(texto.size(), 128u);
  EXPECT_EQ(texto, kExemplo);
  EXPECT_EQ(pix.AsString(), kExemplo);
  // The CRC can be read back as an item once the text has been composed.
  EXPECT_EQ(pix.GetValueByID(63), "5645");

  TVozuBRCode lido;
  // The plain class reads what the dynamic one wrote and composes the same bytes, point of
  // initiation 12 included, since that item is in the text.
  lido.SetAsString(kExemplo);
  EXPECT_EQ(lido.AsString(), kExemplo);
  EXPECT_EQ(lido.URL(), "loc/9d36b84f");
  EXPECT_EQ(lido.MerchantName(), "LOJA EXEMPLO");
  EXPECT_EQ(lido.MerchantCity(), "RECIFE");
  EXPECT_EQ(lido.TransactionCurrency(), 986);
  EXPECT_EQ(lido.PayloadFormatIndicator(), 1);
}

TEST(BRCode, DinamicoEEstaticoIguaisAosPublicados) {
  // pixu-10 carries point of initiation 12, pixu-08 none: the same fields
  // through the dynamic code and through the plain code.
  TVozuPIXQRCodeDinamico dinamico;
  TVozuBRCode simples;
  // Both go through the base class pointer and get the same calls, so the difference in the
  // results comes from the class of the object.
  for (TVozuBRCode* pix : {static_cast<TVozuBRCode*>(&dinamico), &simples}) {
    pix->SetMerchantName("THALES OGLIARI");
    pix->SetMerchantCity("SAO MIGUEL DO O");
    pix->SetURL("https://payload.psp.com/3ec9d2f9-5f03-4e0e-820d-63a81e769e87");
  }
  EXPECT_EQ(dinamico.AsString(), Payload("pixu-10"));
  EXPECT_EQ(simples.AsString(), Payload("pixu-08"));
}

TEST(BRCode, RegrasDosCampos) {
  TVozuPIXQRCodeDinamico pix;
  // Trimmed, accents removed, then cut to 25 characters, which ends exactly after "Sao". The city
  // below follows the same steps with a limit of 15. Accents have to go before the cut, because in
  // UTF-8 an accented letter takes more than one byte.
  pix.SetMerchantName("  Padaria e Confeitaria São João da Serra");
  EXPECT_EQ(pix.MerchantName(), "Padaria e Confeitaria Sao");
  pix.SetMerchantCity("São José dos Campos ");
  EXPECT_EQ(pix.MerchantCity(), "Sao Jose dos Ca");
  pix.SetPostalCode("12.245-000");
  EXPECT_EQ(pix.GetValueByID(61), "12245000");
  pix.SetURL(" https://qr.banco.com.br/v2/cobv/9d36b84f\t");
  EXPECT_EQ(pix.URL(), "qr.banco.com.br/v2/cobv/9d36b84f");
  pix.SetURL("HTTPS://qr.banco.com.br/v2/cobv/9d36b84f");
  EXPECT_EQ(pix.URL(), "HTTPS://qr.banco.com.br/v2/cobv/9d36b84f");
  pix.SetURL("loc/https://x");
  EXPECT_EQ(pix.URL(), "loc/https://x");
  // The country is kept as two upper-case characters: padded when short, cut when long.
  pix.SetCountryCode("b");
  EXPECT_EQ(pix.CountryCode(), "B ");
  pix.SetCountryCode("bra");
  EXPECT_EQ(pix.CountryCode(), "BR");
  // A currency number of more than three digits keeps the first three, without an error.
  pix.SetTransactionCurrency(12345);
  EXPECT_EQ(pix.GetValueByID(53), "123");
  pix.SetPayloadFormatIndicator(7);
  EXPECT_EQ(pix.GetValueByID(0), "07");
  pix.SetPointOfInitiationMethod(11);
  EXPECT_EQ(pix.GetValueByID(1), "11");
  pix.SetInfoAdicional("  Pedido 123 ");
  EXPECT_EQ(pix.InfoAdicional(), "Pedido 123");
}

TEST(BRCode, PaisDeUmaLetraSaiAparado) {
  TVozuPIXQRCodeDinamico pix;
  pix.SetMerchantName("LOJA");
  pix.SetMerchantCity("RECIFE");
  pix.SetURL("loc/1");
  // Stored as "B " but written as 5801B: the padding is dropped when composing, and the length is
  // that of the trimmed value.
  pix.SetCountryCode("b");
  EXPECT_EQ(pix.AsString(),
            "00020101021226270014br.gov.bcb.pix2505loc/15204000053039865801B5904LOJA6006RECIFE62070503***63042E29");
}

TEST(BRCode, FaixaDoMCC) {
  // Zero is accepted besides 100 to 9999 and is written as 0000. A null second member marks a
  // value to be refused.
  const std::pair<int, const char*> casos[] = {{0, "0000"}, {100, "0100"}, {5999, "5999"}, {9999, "9999"},
                                               {99, nullptr}, {1, nullptr},  {10000, nullptr}, {-5, nullptr}};
  for (const auto& [mcc, guardado] : casos) {
    TVozuBRCode pix;
    pix.IgnoreErrors = true;  // the range is checked whatever this says
    // A known earlier value, so that a refused MCC can be seen to leave it in place.
    pix.SetMerchantCategoryCode(4321);
    const std::string erro = Erro([&] { pix.SetMerchantCategoryCode(mcc); });
    EXPECT_EQ(erro, guardado ? "" : "MCC fora da Faixa, 0100-9999") << mcc;
    EXPECT_EQ(pix.GetValueByID(52), guardado ? guardado : "4321") << mcc;
  }
}

TEST(BRCode, TxIdDoCodigoDinamico) {
  const std::string de26 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  struct TCaso {
    std::string id;
    std::string erro;
    std::string guardado;  // item 62/05 once set, errors ignored
  };
  // A blank identifier becomes "***". Otherwise the length after trimming must be 26 to 35: the
  // cases try 25, 26, 35 and 36 characters. The last one has 26, so it passes the length rule and
  // fails on its hyphen.
  const TCaso casos[] = {
      {"***", "", "***"},
      {"   ", "", "***"},
      {"", "", "***"},
      {" " + de26 + " ", "", de26},
      {de26.substr(0, 25), "Chave TxId inferior a 26 Caracteres", de26.substr(0, 25)},
      {de26 + "0123456789", "Chave TxId excede 35 Caracteres", de26 + "0123456789"},
      {de26 + "012345678", "", de26 + "012345678"},
      {de26.substr(0, 20) + "-12345", "Caracteres inválidos no TxId", de26.substr(0, 20) + "-12345"},
  };
  for (const TCaso& c : casos) {
    TVozuPIXQRCodeDinamico pix;
    EXPECT_EQ(Erro([&] { pix.SetTxId(c.id); }), c.erro) << c.id;
    // A refused identifier is not stored, and the default "***" remains.
    EXPECT_EQ(pix.AdditionalDataField.GetValueByID(5), c.erro.empty() ? c.guardado : "***") << c.id;
    // Ignoring errors, a refused identifier is kept as it came.
    TVozuPIXQRCodeDinamico tolerante;
    tolerante.IgnoreErrors = true;
    tolerante.SetTxId(c.id);
    EXPECT_EQ(tolerante.AdditionalDataField.GetValueByID(5), c.guardado) << c.id;
    // The plain code checks no identifier.
    TVozuBRCode simples;
    // Without the checks the plain code still trims and still turns a blank into "***", so the
    // same expected values apply.
    EXPECT_EQ(Erro([&] { simples.SetTxId(c.id); }), "") << c.id;
    EXPECT_EQ(simples.AdditionalDataField.GetValueByID(5), c.guardado) << c.id;
  }
}

TEST(BRCode, ValidarTxIdNaOrdemDasRegras) {
  // "a-" is both too short and badly formed; the length is reported, as it is checked first.
  EXPECT_EQ(ValidarTxId("a-", 35, 26), "Chave TxId inferior a 26 Caracteres");
  // Trimmed before measuring, and both bounds are inclusive. A space inside the text, as in "ab c"
  // below, is an invalid character.
  EXPECT_EQ(ValidarTxId(" abc ", 3, 3), "");
  EXPECT_EQ(ValidarTxId("abcd", 3, 1), "Chave TxId excede 3 Caracteres");
  EXPECT_EQ(ValidarTxId("ab c", 5, 1), "Caracteres inválidos no TxId");
  EXPECT_EQ(ValidarTxId("", 5, 0), "");
}

TEST(BRCode, CamposObrigatorios) {
  TVozuPIXQRCodeDinamico soURL;
  soURL.SetURL("loc/9d36b84f");
  // The city is missing as well, but the name is checked before it and one field is reported at a
  // time.
  EXPECT_EQ(Erro([&] { soURL.AsString(); }), "Campo obrigatório, não informado: MerchantName");
  soURL.IgnoreErrors = true;
  // With errors ignored the missing items 59, 60 and 61 are left out, with no empty entries in
  // their place, and the CRC is still computed over the rest.
  EXPECT_EQ(soURL.AsString(), "00020101021226340014br.gov.bcb.pix2512loc/9d36b84f5204000053039865802BR62070503***6304A650");

  TVozuPIXQRCodeDinamico semURL;
  semURL.SetMerchantName("Loja");
  semURL.SetMerchantCity("Recife");
  EXPECT_EQ(Erro([&] { semURL.AsString(); }), "Campo obrigatório, não informado: URL");
  semURL.IgnoreErrors = true;
  EXPECT_EQ(Erro([&] { semURL.AsString(); }), "");

  // The plain code has no URL either and does not ask for one; that requirement belongs to the
  // dynamic code.
  TVozuBRCode semCidade;
  semCidade.SetMerchantName("Loja");
  EXPECT_EQ(Erro([&] { semCidade.AsString(); }), "Campo obrigatório, não informado: MerchantCity");
  TVozuBRCode semMoeda;
  // Zero counts as not given. The name is missing here too, so this also shows that the currency,
  // and below it the format indicator, are checked before the name.
  semMoeda.SetTransactionCurrency(0);
  EXPECT_EQ(Erro([&] { semMoeda.AsString(); }), "Campo obrigatório, não informado: TransactionCurrency");
  TVozuBRCode semFormato;
  semFormato.SetPayloadFormatIndicator(0);
  EXPECT_EQ(Erro([&] { semFormato.AsString(); }), "Campo obrigatório, não informado: PayloadFormatIndicator");
  TVozuBRCode semPais;
  semPais.SetValueByID(58, "");
  semPais.SetMerchantName("Loja");
  semPais.SetMerchantCity("Recife");
  EXPECT_EQ(Erro([&] { semPais.AsString(); }), "Campo obrigatório, não informado: CountryCode");
}

TEST(BRCode, TextosQueALeituraRecusaOuAceita) {
  // The refused texts have a zero length, a missing length, or letters where a number or length
  // belongs. "0001X0" passes because one leftover character is no item. "990100050301" reads as
  // item 99 with "0", then item 00 announcing 50 characters and getting "301"; neither the falling
  // order nor the short ending is refused.
  const std::pair<const char*, const char*> recusados[] = {
      {"0000", "String EMV inválida"}, {"00", "String EMV inválida"}, {"AB0201", "String EMV inválida"},
      {"0001XAB01", "String EMV inválida"}, {"0001X0", ""}, {"00XX01", "String EMV inválida"}, {"990100050301", ""},
  };
  for (const auto& [texto, erro] : recusados) {
    TVozuBRCode pix;
    EXPECT_EQ(Erro([&] { pix.SetAsString(texto); }), erro) << texto;
  }

  // Item 00 stored empty: absent from the text, and its check fails.
  TVozuBRCode curto;
  curto.SetAsString("0002");
  EXPECT_EQ(curto.GetValueByID(0), "");
  EXPECT_EQ(curto.GetValueByID(52), "0000");
  curto.IgnoreErrors = true;
  // Items 00 and 01 have nothing to write, so the text opens with item 52.
  EXPECT_EQ(curto.AsString().substr(0, 4), "5204");

  // One character is no item: the own defaults stay, the templates are
  // read from the text only.
  TVozuBRCode um;
  um.SetAsString("5");
  EXPECT_EQ(um.GetValueByID(0), "01");
  EXPECT_EQ(um.GetValueByID(52), "0000");
  EXPECT_EQ(um.AdditionalDataField.Count(), 0);

  // The last item cut short keeps what there is.
  TVozuBRCode cortado;
  // Item 59 announces ten characters and four follow.
  cortado.SetAsString("0002015910LOJA");
  EXPECT_EQ(cortado.GetValueByID(0), "01");
  EXPECT_EQ(cortado.MerchantName(), "LOJA");
  // Items absent from the text keep their defaults; template 62 is read
  // from the text only.
  EXPECT_EQ(cortado.TransactionCurrency(), 986);
  EXPECT_EQ(cortado.AdditionalDataField.Count(), 0);
}

TEST(BRCode, LimitesDaLista) {
  TVozuEMVList lista;
  lista.SetValueByID(5, "abc");
  lista.SetValueByID(3, "x");
  EXPECT_EQ(Erro([&] { lista.SetValueByID(100, "a"); }), "O ID máximo para EMV é 99");
  EXPECT_EQ(Erro([&] { lista.GetValueByID(100); }), "O ID máximo para EMV é 99");
  // The list refuses content over 99 characters and keeps the earlier value, since the length
  // field has two digits.
  EXPECT_EQ(Erro([&] { lista.SetValueByID(5, std::string(100, 'a')); }), "O tamanho máximo para conteúdo EMV é 99");
  EXPECT_EQ(lista.GetValueByID(5), "abc");
  lista.SetValueByID(99, std::string(99, 'z'));
  lista.SetValueByID(7, "");
  // The empty item 7 counts as an entry but is left out of the text, which is sorted by number and
  // not by the order of the calls.
  EXPECT_EQ(lista.Count(), 4);
  EXPECT_EQ(lista.AsString(), "0301x0503abc9999" + std::string(99, 'z'));
  // A blank is stored as given, yet it is trimmed to nothing when composing, and item 5 disappears
  // from the text.
  lista.SetValueByID(5, " ");
  EXPECT_EQ(lista.GetValueByID(5), " ");
  EXPECT_EQ(lista.AsString(), "0301x9999" + std::string(99, 'z'));
  EXPECT_EQ(lista.GetValueByID(42), "");

  TVozuTLV tlv;
  tlv.ID = 7;
  // A single item cuts its value to 99 characters where the list throws, and when cleared it
  // writes "0000", an empty item the list would skip.
  tlv.SetValue(std::string(120, 'q'));
  EXPECT_EQ(tlv.AsString(), "0799" + std::string(99, 'q'));
  tlv.Clear();
  EXPECT_EQ(tlv.AsString(), "0000");
}

TEST(BRCode, InformacaoAdicionalCedeLugarNoModelo26) {
  TVozuBRCode pix;
  pix.SetMerchantName("LOJA EXEMPLO");
  pix.SetMerchantCity("RECIFE");
  pix.MerchantAccountInformation.SetValueByID(1, "f4c6089a-bfde-4c00-a2d9-9eaa584b0219");
  // The additional text gives way to the key. Of the 99 characters of template 26, the identifier
  // takes 18, the key 40 and the header of this item 4, which leaves 37: the text ends after
  // "referente".
  pix.SetInfoAdicional("Pagamento da fatura 2025-03 referente ao contrato 4471 mensal");
  const std::string esperado =
      "00020126990014br.gov.bcb.pix0136f4c6089a-bfde-4c00-a2d9-9eaa584b02190237Pagamento da fatura 2025-03 referente"
      "5204000053039865802BR5912LOJA EXEMPLO6006RECIFE62070503***63042D39";
  EXPECT_EQ(pix.AsString(), esperado);
  // The shortened text replaces the stored one, so composing again gives the same result.
  EXPECT_EQ(pix.InfoAdicional(), "Pagamento da fatura 2025-03 referente");
  EXPECT_EQ(pix.AsString(), esperado);

  // A location too long for the template fails even when errors are ignored.
  TVozuPIXQRCodeDinamico longo;
  longo.IgnoreErrors = true;
  // 18 characters of identifier, 4 of header and 78 of address make 100, one too many; with 77 the
  // template is exactly 99.
  longo.SetURL(std::string(78, 'u'));
  EXPECT_EQ(Erro([&] { longo.AsString(); }), "O tamanho máximo para conteúdo EMV é 99");
  longo.SetURL(std::string(77, 'u'));
  // Skips items 00 and 01, six characters each, to reach the header of template 26 and its length
  // 99.
  EXPECT_EQ(longo.AsString().substr(12, 8), "26990014");
}

TEST(BRCode, ModelosVaziosEOutros) {
  // Template 27 with only an empty entry writes its identifier alone; 62
  // without entries is left out; 80 gets "br.com.other"; 80 sorts before 63.
  TVozuBRCode pix;
  pix.IgnoreErrors = true;
  // Removes the "***" a new code starts with, so that template 62 is really without entries.
  pix.AdditionalDataField.Clear();
  pix.OtherMerchantAccountInformation.SetValueByID(1, "");
  pix.UnreservedTemplate.SetValueByID(1, "abc");
  // Template 27 is 16 characters, the identifier item alone. Template 80 is 23: the same 16 plus
  // the 7 of 0103abc.
  EXPECT_EQ(pix.AsString(), "00020127160012br.com.other5204000053039865802BR80230012br.com.other0103abc63042486");
  EXPECT_EQ(pix.GetValueByID(62), "");
}

}  // namespace
}  // namespace vero::boleto
