/*
 * Builds a document's elements field by field and gathers failed checks as alert lines. AddCampo
 * finds the rule for the format code, formats the value, compares its length with the limits,
 * records alerts and only then decides whether to make an element. The CNPJ and CPF methods clean
 * the number, pass it through AddCampo and add an alert of their own when validation fails.
 * Nothing here empties the alert list, so alerts add up until it is cleared elsewhere.
 */
#include "documents/core/xml/VozuXmlWriter.h"

#include <cmath>

#include "documents/core/xml/VozuXmlTexto.h"
#include "foundation/runtime/Aparado.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents {

namespace {

using vero::rtl::Trim;

// Every `de` of `s` replaced by `para`, left to right, in place: an alert
// line is built for most fields of a document that raises them.
void TrocarEm(std::string& s, std::string_view de, std::string_view para) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // placeholder cannot make the loop run forever.
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
}

using vero::rtl::Aparado;

// An empty optional field is left out. Text that is empty, and a zero date
// whose fixed-length text fits the row, raise no alert either: such a
// field needs no formatting at all.
bool OpcionalVazioSemAlerta(TRegraFormato regra, const TVariant& Valor, int Min, int Max) {
  int tamanho = 0;
  switch (regra) {
    case TRegraFormato::rfTexto:
    case TRegraFormato::rfTextoOriginal: {
      std::string_view t;
      if (Max < 0 || !Valor.VerTexto(t)) return false;
      return (regra == TRegraFormato::rfTexto ? Aparado(t) : t).empty();
    }
    case TRegraFormato::rfData:
    case TRegraFormato::rfDataBr: tamanho = 10; break;
    case TRegraFormato::rfDataCompacta: tamanho = 8; break;
    case TRegraFormato::rfDataHora: tamanho = 19; break;
    case TRegraFormato::rfDataHoraCompacta: tamanho = 14; break;
    default: return false;
  }
  // A 10-character date with limits 0 and 10 may be skipped; with a maximum of 8 it goes on to
  // formatting and the length check, which can raise an alert.
  if (tamanho < Min || tamanho > Max) return false;
  // Only whole days count: 0.5, noon without a date, is empty here too.
  return std::trunc(Valor.AsDateTime()) == 0;
}

// "123" with a size of 11 becomes "00000000123"; longer text comes back uncut.
std::string ZerosAEsquerda(std::string texto, size_t tamanho) {
  if (texto.size() < tamanho) texto.insert(0, tamanho - texto.size(), '0');
  return texto;
}

}  // namespace

TVozuXmlWriter::TVozuXmlWriter() : document_(std::make_unique<TVozuXmlDocument>()) {
  document_->SetSaveOptions({TVozuXmlSaveOption::XML_SAVE_NO_DECL, TVozuXmlSaveOption::XML_SAVE_NO_EMPTY});
}

TVozuXmlWriter::~TVozuXmlWriter() = default;

TVozuXmlWriterOptions& TVozuXmlWriter::Opcoes() {
  // CreateOptions is pure virtual and cannot be called from the base constructor, before the
  // derived part exists. It must not return null, as the result is dereferenced at once.
  if (!opcoes_) opcoes_ = CreateOptions();
  return *opcoes_;
}

std::unique_ptr<TVozuXmlNode> TVozuXmlWriter::CreateElement(std::string_view Tag, std::string_view NamespaceURI,
                                                            std::string_view Prefix) {
  if (prefixo_.empty()) return document_->CreateElement(Tag, NamespaceURI, Prefix);
  return document_->CreateElement(prefixo_ + ":" + std::string(Tag), NamespaceURI, Prefix);
}

std::unique_ptr<TVozuXmlNode> TVozuXmlWriter::AddCampo(TFormatoCampo Tipo, std::string_view ID, std::string_view Tag,
                                                       int16_t Min, int16_t Max, int16_t Ocorrencias,
                                                       const TVariant& Valor, std::string_view Descricao,
                                                       bool ParseTextoXML, std::string_view Atributo) {
  // A negative occurrence leaves before any check, so it raises no alert either.
  if (Ocorrencias < 0) return nullptr;
  // The code's numeric value is the index, so the rows of the table must keep the order of the
  // enumeration.
  const TRegraCampo& regra = RegrasXmlWriter()[static_cast<size_t>(Tipo)];
  if (Ocorrencias == 0 && OpcionalVazioSemAlerta(regra.Regra, Valor, Min, Max)) return nullptr;
  const std::string_view id = Aparado(ID), tag = Aparado(Tag), atributo = Aparado(Atributo);
  TVozuXmlWriterOptions& op = Opcoes();
  TCampoFormatado campo = FormatarCampo(regra, Valor, Min, Max, Ocorrencias, op.DecimalChar, op.SuprimirDecimais);
  if (campo.Invalido) AdicionarAlerta(id, tag, Descricao, err_msg_invalido);

  const int tamanho = TamanhoCampo(campo.Texto);
  std::string alerta;
  // These tests leave at most one message, and "too long" wins because it is tested last. Lengths
  // 0 and 1 never count as too short: with a minimum of 5, four characters raise the alert and one
  // does not. The invalid-value alert above is separate, so one field can add two lines.
  if (Ocorrencias == 1 && campo.Vazio && campo.Minimo > 0)
    alerta = err_msg_vazio;
  else if (tamanho < campo.Minimo && tamanho > 1)
    alerta = err_msg_menor;
  if (tamanho > campo.Maximo) alerta = err_msg_maior;
  if (!alerta.empty() && alerta != err_msg_vazio && !campo.Vazio) alerta += " [" + Valor.AsString() + "]";
  if (!alerta.empty()) AdicionarAlerta(id, tag, Descricao, alerta);

  // Stands after the alerts, so a run that only validates still fills the list.
  if (op.SomenteValidar) return nullptr;
  // A mandatory empty field keeps its place in the layout, but gets neither content nor the
  // attribute.
  if (Ocorrencias == 1 && campo.Vazio) return CreateElement(tag);
  if (Ocorrencias == 1 || !campo.Vazio) {
    auto no = CreateElement(tag);
    // Cleaning comes after the length checks, so alerts speak of the text before blanks, accents
    // and line breaks were treated.
    if (ParseTextoXML)
      TratarTextoCampoEm(campo.Texto, op.RetirarEspacos, op.RetirarAcentos, true, op.QuebraLinha);
    no->SetContent(campo.Texto);
    if (!atributo.empty()) {
      // Split at the first "=": "Id=a=b" gives the name Id and the value a=b. Without "=", the
      // whole text is the name and the value is empty.
      const auto igual = atributo.find('=');
      const std::string_view nome = atributo.substr(0, igual);
      const std::string_view valor = igual == std::string_view::npos ? std::string_view() : atributo.substr(igual + 1);
      no->SetAttribute(Aparado(nome), Aparado(valor));
    }
    return no;
  }
  return nullptr;
}

void TVozuXmlWriter::AdicionarAlerta(std::string_view ID, std::string_view Tag, std::string_view Descricao,
                                     std::string_view Alerta) {
  // Called for every field, nearly always with no alert: the line is only
  // worth building for one that is kept.
  if (Aparado(Alerta).empty()) return;
  std::string linha;
  linha.reserve(Opcoes().FormatoAlerta.size() + 2 * Tag.size() + ID.size() + Alerta.size() + Descricao.size());
  linha = Opcoes().FormatoAlerta;
  // Each pass also runs over what earlier ones inserted, so the order of these calls can affect
  // the line.
  TrocarEm(linha, "%TAG%", Tag);
  TrocarEm(linha, "%ID%", ID);
  TrocarEm(linha, "%MSG%", Alerta);
  TrocarEm(linha, "%DESCRICAO%", Aparado(Descricao));
  listaDeAlertas_.Add(linha);
}

std::unique_ptr<TVozuXmlNode> TVozuXmlWriter::GerarSignature(const TSignature& Signature) {
  // A block read with a prefix keeps it: the signed SignedInfo bears it.
  const std::string prefixo = Signature.Prefixo.empty() ? std::string() : Signature.Prefixo + ":";
  auto nome = [&prefixo](std::string_view local) { return prefixo + std::string(local); };
  // Goes straight to the document, because the writer's own CreateElement would put its prefix
  // before the signature's. The children below follow the sequence XML-DSig prescribes:
  // SignedInfo, SignatureValue, KeyInfo.
  auto assinatura = document_->CreateElement(nome("Signature"), cDSigNamespace, Signature.Prefixo);
  TVozuXmlNode* signedInfo = assinatura->AddChild(nome("SignedInfo"));
  signedInfo->AddChild(nome("CanonicalizationMethod"))->SetAttribute("Algorithm", cDSigC14N);
  signedInfo->AddChild(nome("SignatureMethod"))->SetAttribute("Algorithm", cDSigRsaSha1);
  TVozuXmlNode* reference = signedInfo->AddChild(nome("Reference"));
  reference->SetAttribute("URI", Signature.URI);
  TVozuXmlNode* transforms = reference->AddChild(nome("Transforms"));
  transforms->AddChild(nome("Transform"))->SetAttribute("Algorithm", cDSigEnveloped);
  transforms->AddChild(nome("Transform"))->SetAttribute("Algorithm", cDSigC14N);
  reference->AddChild(nome("DigestMethod"))->SetAttribute("Algorithm", cDSigSha1);
  reference->AddChild(nome("DigestValue"))->SetContent(Signature.DigestValue);
  assinatura->AddChild(nome("SignatureValue"))->SetContent(Signature.SignatureValue);
  assinatura->AddChild(nome("KeyInfo"))
      ->AddChild(nome("X509Data"))
      ->AddChild(nome("X509Certificate"))
      ->SetContent(Signature.X509Certificate);
  return assinatura;
}

// The cleaned length picks the element: 1 to 11 characters make a CPF, everything else, empty
// included, a CNPJ. With PreencheZeros, 10 characters are padded to an 11-character CPF and 12 to
// a 14-character CNPJ.
std::unique_ptr<TVozuXmlNode> TVozuXmlWriter::AddCampoCNPJCPF(std::string_view IDCNPJ, std::string_view IDCPF,
                                                              std::string_view CNPJCPF, bool Obrigatorio,
                                                              bool PreencheZeros) {
  std::string valor = vero::foundation::OnlyAlphaNum(Trim(CNPJCPF));
  size_t tamanho = valor.size();
  const int16_t ocorrencias = Obrigatorio ? 1 : 0;
  std::unique_ptr<TVozuXmlNode> r;
  if (tamanho >= 1 && tamanho <= 11) {
    if (PreencheZeros && tamanho != 11) {
      valor = ZerosAEsquerda(valor, 11);
      tamanho = 11;
    }
    r = AddCampo(TFormatoCampo::fcTexto, IDCPF, "CPF", 0, 11, ocorrencias, valor);
    if (!vero::foundation::ValidarCPF(valor).empty()) AdicionarAlerta(IDCPF, "CPF", "CPF", err_msg_invalido);
  } else {
    // Empty text is padded only when the field is mandatory; it then becomes fourteen zeros and,
    // with tamanho now 14, goes through validation as well.
    if (PreencheZeros && tamanho != 14 && (Obrigatorio || tamanho > 0)) {
      valor = ZerosAEsquerda(valor, 14);
      tamanho = 14;
    }
    r = AddCampo(TFormatoCampo::fcTexto, IDCNPJ, "CNPJ", 0, 14, ocorrencias, valor);
    if (tamanho > 0 && !vero::foundation::ValidarCNPJ(valor).empty())
      AdicionarAlerta(IDCNPJ, "CNPJ", "CNPJ", err_msg_invalido);
  }
  // Padding has updated tamanho, so this catches numbers left unpadded or longer than 14, in
  // addition to an alert already raised above.
  if (tamanho != 0 && tamanho != 11 && tamanho != 14)
    AdicionarAlerta(std::string(IDCNPJ) + "-" + std::string(IDCPF), "CNPJ-CPF", "CNPJ/CPF", err_msg_invalido);
  return r;
}

std::unique_ptr<TVozuXmlNode> TVozuXmlWriter::AddCampoCNPJ(std::string_view ID, std::string_view CNPJ, int cPais,
                                                           bool Obrigatorio) {
  // For any other cPais the number is ignored and an empty mandatory field is requested, whatever
  // Obrigatorio says; the validation is not reached.
  if (cPais != 1058) return AddCampo(TFormatoCampo::fcTexto, ID, "CNPJ", 0, 0, 1, "");
  const std::string valor = vero::foundation::OnlyCPFCNPJAlphaNum(Trim(CNPJ));
  auto r = AddCampo(TFormatoCampo::fcEspecial, ID, "CNPJ", 14, 14, Obrigatorio ? 1 : 0, valor, dsc_cnpj);
  if (!vero::foundation::ValidarCNPJ(valor).empty()) AdicionarAlerta(ID, "CNPJ", dsc_cnpj, err_msg_invalido);
  return r;
}

std::unique_ptr<TVozuXmlNode> TVozuXmlWriter::AddCampoCPF(std::string_view ID, std::string_view CPF, int cPais,
                                                          bool Obrigatorio) {
  if (cPais != 1058) return AddCampo(TFormatoCampo::fcTexto, ID, "CPF", 0, 0, 1, "");
  // Punctuation goes first, so that the limits of 11 apply to digits alone: "111.222.333-44" has
  // 14 characters and leaves 11.
  const std::string valor = vero::foundation::OnlyNumber(Trim(CPF));
  auto r = AddCampo(TFormatoCampo::fcEspecial, ID, "CPF", 11, 11, Obrigatorio ? 1 : 0, valor, dsc_cpf);
  if (!vero::foundation::ValidarCPF(valor).empty()) AdicionarAlerta(ID, "CPF", dsc_cpf, err_msg_invalido);
  return r;
}

}  // namespace vero::documents
