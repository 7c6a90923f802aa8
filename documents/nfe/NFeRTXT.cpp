/*
 * Reads a pipe-separated note text into the bound TNFe, finding each field through its name in a
 * layout line. LerTxt checks header and version, builds the marked layout, marks the content and
 * hands every line after the first to LerRegistro. That sets the current record, its identifier
 * and its layout line, the shared state LerCampo and ExtrairCampo read when the record tables call
 * back. Content must be loaded before LerTxt, and a field can be asked for only while its record
 * is current.
 */
#include "documents/nfe/NFeRTXT.h"

#include <algorithm>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

namespace {

// The two markers: before every record and layout line, and after every
// field name of a layout line. Neither can start a field of the text.
constexpr std::string_view kMarcaLinha = "\xC2\xA7";  // §
constexpr std::string_view kMarcaCampo = "\xC2\xA8";  // ¨

// Bars at both ends make the search match a whole version: "|3.10|" is found, a cut "|3.1|" is
// not.
constexpr std::string_view kVersoes = "|1.10|2.00|3.10|4.00|";

// Characters from a 1-based position, as the layout's date columns are
// told; outside the text gives an empty part.
std::string Parte(std::string_view s, size_t inicio, size_t tamanho) {
  if (inicio == 0 || inicio > s.size()) return {};
  return std::string(s.substr(inicio - 1, tamanho));
}

int NumeroDe(std::string_view s, size_t inicio, size_t tamanho) { return vero::rtl::StrToInt(Parte(s, inicio, tamanho)); }

// Year, month and day start at columns 1, 6 and 9, so "2015-03-10" gives 2015, 3 and 10; columns 5
// and 8 are skipped.
vero::rtl::TDateTime Data(std::string_view s) {
  vero::rtl::TDateTime d = 0;
  if (!vero::rtl::TryEncodeDate(NumeroDe(s, 1, 4), NumeroDe(s, 6, 2), NumeroDe(s, 9, 2), d))
    throw vero::rtl::EConvertError("data inválida");
  return d;
}

// Minutes and seconds start 3 and 6 columns after the hour: "2015-03-10T14:30:05-03:00" read from
// 12 gives 14, 30 and 5, and the offset behind them is not read.
vero::rtl::TDateTime Hora(std::string_view s, size_t inicio) {
  vero::rtl::TDateTime t = 0;
  if (!vero::rtl::TryEncodeTime(NumeroDe(s, inicio, 2), NumeroDe(s, inicio + 3, 2), NumeroDe(s, inicio + 6, 2), 0, t))
    throw vero::rtl::EConvertError("hora inválida");
  return t;
}

size_t Contar(std::string_view s, std::string_view parte) {
  size_t n = 0;
  for (size_t p = s.find(parte); p != std::string_view::npos; p = s.find(parte, p + parte.size())) ++n;
  return n;
}

}  // namespace

// Only a reference is kept, so the note must outlive the reader.
TNFeRTXT::TNFeRTXT(TNFe& nfe) : nfe_(nfe) {}

bool TNFeRTXT::CarregarArquivo(const std::string& arquivo) {
  if (!vero::rtl::FileExists(arquivo)) return false;
  conteudo_.LoadFromFile(arquivo);
  return true;
}

bool TNFeRTXT::LerTxt() {
  if (conteudo_.Count() == 0) return false;
  const std::string primeira = conteudo_[0];
  if (!primeira.starts_with("NOTAFISCAL") && !primeira.starts_with("NOTA FISCAL") &&
      primeira.find("NOTAFISCAL|") == std::string::npos)
    return false;

  if (conteudo_.Count() < 2)
    throw vero::rtl::Exception("Erro ao ler o registro A: esperada na segunda linha a versão do leiaute");
  const std::string segunda = conteudo_[1];
  // In "A|4.00|NFe35..." the version fills columns 3 to 6 and the key starts at column 8. A line
  // too short gives an empty version, which the list does not hold.
  const std::string versao = Parte(segunda, 3, 4);
  if (kVersoes.find("|" + versao + "|") == std::string_view::npos) return false;

  layout_.Clear();
  const std::string leiaute = CarregarLayoutTXT(versao);
  for (size_t inicio = 0; inicio < leiaute.size();) {
    size_t fim = leiaute.find("\n\r", inicio);
    if (fim == std::string::npos) fim = leiaute.size();
    const std::string linha = leiaute.substr(inicio, fim - inicio);
    // The label in angle brackets, when a line has one, is not part of it.
    const size_t rotulo = linha.find('>');
    layout_.Add(std::string(kMarcaLinha) +
                vero::rtl::Trim(rotulo == std::string::npos ? linha : linha.substr(rotulo + 1)));
    // The separator LF CR is two characters long.
    inicio = fim + 2;
  }

  // The identifier ends at the "A" record's next separator: the bars behind
  // it are empty fields, not part of the key.
  std::string id = Parte(segunda, 8, std::string::npos);
  id = id.substr(0, id.find('|'));
  nfe_.infNFe.Id = id;

  // The added bar closes the last field, and the marker lets LerCampo recognise an absent one.
  // Marking shifts the columns read above, so another LerTxt needs freshly loaded lines.
  for (int i = 0; i < conteudo_.Count(); ++i)
    conteudo_.SetStrings(i, std::string(kMarcaLinha) + conteudo_[i] + "|");

  vero::rtl::TFormatSettings ponto = vero::rtl::DefaultFormatSettings();
  ponto.DecimalSeparator = '.';
  // Must be set before any record is read, because LerCampos chooses the fields by this number.
  nfe_.infNFe.versao = vero::rtl::StrToFloat(versao, ponto);

  for (int i = 1; i < conteudo_.Count(); ++i) LerRegistro(conteudo_[i]);
  return true;
}

void TNFeRTXT::LerRegistro(const std::string& linha) {
  registro_ = linha;
  const size_t inicio = linha.starts_with(kMarcaLinha) ? kMarcaLinha.size() : 0;
  const size_t barra = linha.find('|', inicio);
  id_ = vero::rtl::UpperCase(linha.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio));
  linhaLeiaute_ = nullptr;
  if (id_.empty()) return;
  // Needs registro_ and id_ already set. It is null when the version has no line for the record,
  // and every field then reads as absent.
  linhaLeiaute_ = LinhaDoRegistro();

  const std::span<const TRegistroTXT> tabelas[] = {RegistrosIdentificacaoTXT(), RegistrosItensTXT(),
                                                  RegistrosImpostosTXT(), RegistrosTotaisTXT()};
  for (const std::span<const TRegistroTXT>& tabela : tabelas)
    for (const TRegistroTXT& r : tabela) {
      bool nomeia = false;
      for (size_t p = 0; p < r.IDs.size() && !nomeia;) {
        size_t fim = r.IDs.find(' ', p);
        if (fim == std::string_view::npos) fim = r.IDs.size();
        // Compares whole identifiers, so "N10" does not also select an entry for "N10A".
        nomeia = r.IDs.substr(p, fim - p) == id_;
        p = fim + 1;
      }
      if (nomeia) r.Ler(*this, nfe_);
    }
}

const std::string* TNFeRTXT::LinhaDoRegistro() const {
  const std::string prefixo = std::string(kMarcaLinha) + id_ + "|";
  // Fields of the record: its bars but the one the marking added and, when
  // the line itself ended with one, that one too.
  size_t campos = Contar(registro_, "|");
  // "B13|key|" is marked as "§B13|key||": three bars, less the added one and the line's own
  // closing one, leave one field.
  if (campos > 0) --campos;
  if (registro_.ends_with("||") && campos > 0) --campos;
  const std::string* primeira = nullptr;
  for (int i = 0; i < layout_.Count(); ++i) {
    const std::string& l = layout_[i];
    if (l.find(prefixo) == std::string::npos) continue;
    if (primeira == nullptr) primeira = &l;
    else if (Contar(l, kMarcaCampo) == campos) return &l;
  }
  return primeira;
}

int TNFeRTXT::PosicaoCampo(std::string_view nome, std::string_view linhaLeiaute) {
  // The bar before and the marker after the name keep "VBC" from matching inside "VBCST".
  const std::string alvo = "|" + vero::rtl::UpperCase(vero::rtl::Trim(nome)) + std::string(kMarcaCampo);
  const size_t p = linhaLeiaute.find(alvo);
  if (p == std::string_view::npos) return 0;
  // In "§N02|ORIG¨|CST¨|" the bar before CST is the second, so its position is 2.
  return static_cast<int>(Contar(linhaLeiaute.substr(0, p + 1), "|"));
}

// Starts behind the bar numbered by the field's position. A record with too few bars ends up
// behind its last one and gives an empty text; position 0 starts at the line's marker instead.
std::string TNFeRTXT::ExtrairCampo(std::string_view nome) const {
  const int posicao = linhaLeiaute_ == nullptr ? 0 : PosicaoCampo(nome, *linhaLeiaute_);
  size_t inicio = 0;
  if (posicao > 0) {
    size_t barra = std::string::npos;
    size_t p = registro_.find('|');
    for (int n = 1; p != std::string::npos; p = registro_.find('|', p + 1), ++n) {
      barra = p;
      if (n == posicao) break;
    }
    inicio = barra + 1;
  }
  const size_t fim = registro_.find('|', inicio);
  return registro_.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

void TNFeRTXT::FalhaForaDeOrdem(std::string_view abertura) const {
  throw vero::rtl::Exception("Erro ao ler o registro " + id_ + ": esperado antes dele um registro " +
                             std::string(abertura));
}

void TNFeRTXT::FalhaNumero(std::string_view campo, const std::string& texto) const {
  throw vero::rtl::Exception("Erro ao ler o campo " + std::string(campo) + " do registro " + id_ +
                             ": esperado um número. Conteúdo inválido = " + texto);
}

TVariant TNFeRTXT::LerCampo(TTipoDelimitado tipo, std::string_view nome) const {
  std::string texto = ExtrairCampo(nome);
  // Cuts leading blanks and control characters. Without the unsigned cast, bytes of accented
  // letters could count as negative and be cut too.
  const auto visivel = std::find_if(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) >= 33; });
  texto.erase(texto.begin(), visivel);
  // A text starting with the marker is the identifier, not a value: the layout line does not name
  // the field.
  if (texto.starts_with(kMarcaLinha)) texto.clear();

  try {
    switch (tipo) {
      case TTipoDelimitado::tdTexto:
        return TVariant(vero::foundation::ReverterFiltroTextoXML(texto));
      case TTipoDelimitado::tdTextoLivre:
        return TVariant(texto);
      case TTipoDelimitado::tdInteiro:
        // The leading zero turns an empty field into 0 instead of a conversion error.
        return TVariant(vero::rtl::StrToInt("0" + vero::rtl::Trim(vero::foundation::OnlyNumber(texto))));
      case TTipoDelimitado::tdInteiro64:
        return TVariant(vero::rtl::StrToInt64("0" + vero::rtl::Trim(vero::foundation::OnlyNumber(texto))));
      case TTipoDelimitado::tdData:
        // A blank date or time becomes zero rather than an error.
        if (vero::rtl::Trim(texto).empty()) return TVariant::DataHora(0);
        return TVariant::DataHora(Data(texto));
      case TTipoDelimitado::tdDataHora:
        if (vero::rtl::Trim(texto).empty()) return TVariant::DataHora(0);
        return TVariant::DataHora(Data(texto) + Hora(texto, 12));
      case TTipoDelimitado::tdHora:
        if (vero::rtl::Trim(texto).empty()) return TVariant::DataHora(0);
        return TVariant::DataHora(Hora(texto, 1));
      case TTipoDelimitado::tdDecimal:
        return TVariant(vero::foundation::TextoParaFloat("0" + texto));
    }
  } catch (const std::exception&) {
    throw vero::rtl::Exception("Erro ao ler o campo " + std::string(nome) + ". Conteúdo inválido = " + texto);
  }
  return {};
}

}  // namespace vero::documents::nfe
