#include "services/mail/MailMime.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/CodePage.h"
#include "foundation/text/VozuBase64.h"

namespace vero::services {

namespace {

bool PrecisaCodificar(std::string_view texto) {
  for (unsigned char c : texto)
    if (c < 0x20 || c > 0x7E) return true;
  return false;
}

// Source pieces of at most 45 bytes, cut between UTF-8 characters, so each
// encoded word stays within the 75 characters RFC 2047 allows.
std::vector<std::string_view> Pedacos(std::string_view texto, bool utf8) {
  std::vector<std::string_view> r;
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t n = std::min<std::size_t>(45, texto.size() - i);
    if (utf8)
      while (n > 1 && i + n < texto.size() && (static_cast<unsigned char>(texto[i + n]) & 0xC0) == 0x80) --n;
    r.push_back(texto.substr(i, n));
    i += n;
  }
  return r;
}

std::string Data822() {
  const std::tm tm = vero::rtl::LocalTm(static_cast<int64_t>(std::time(nullptr)));
  static constexpr const char* kDias[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const long fuso = tm.tm_gmtoff / 60;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %d %s %04d %02d:%02d:%02d %c%02ld%02ld", kDias[tm.tm_wday], tm.tm_mday,
                kMeses[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec, fuso < 0 ? '-' : '+',
                std::labs(fuso) / 60, std::labs(fuso) % 60);
  return buf;
}

std::string NovaFronteira() {
  static std::atomic<unsigned> contador{0};
  static thread_local std::mt19937 gerador{std::random_device{}()};
  char buf[64];
  std::snprintf(buf, sizeof buf, "=_VozuMail_%08x%08x_%u", static_cast<unsigned>(gerador()),
                static_cast<unsigned>(gerador()), ++contador);
  return buf;
}

// A parameter value in double quotes; a name outside ASCII as an encoded
// word, the form mail readers take in file names.
std::string Parametro(std::string_view valor, TMimeChar charset, TMimeChar origem) {
  std::string v = CodificarPalavra(valor, charset, origem);
  std::string r = "\"";
  for (char c : v) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + "\"";
}

void EscreverParte(std::string& out, const TMailMimePart& p) {
  const std::string cs = MimeCharName(p.Charset);
  if (p.Primary == "multipart") {
    const std::string fronteira = NovaFronteira();
    out += "Content-Type: multipart/" + p.Secondary + "; charset=" + cs + ";\r\n boundary=\"" + fronteira + "\"\r\n";
    if (!p.Description.empty())
      out += "Content-Description: " + CodificarPalavra(p.Description, p.Charset, p.SourceCharset) + "\r\n";
    out += "\r\n";
    for (const auto& filha : p.Parts) {
      out += "--" + fronteira + "\r\n";
      EscreverParte(out, *filha);
    }
    out += "--" + fronteira + "--\r\n";
    return;
  }
  out += "Content-Type: " + p.Primary + "/" + p.Secondary + "; charset=" + cs;
  if (!p.FileName.empty()) out += ";\r\n name=" + Parametro(p.FileName, p.Charset, p.SourceCharset);
  out += "\r\n";
  if (!p.Description.empty())
    out += "Content-Description: " + CodificarPalavra(p.Description, p.Charset, p.SourceCharset) + "\r\n";
  if (!p.Disposition.empty()) {
    out += "Content-Disposition: " + p.Disposition;
    if (!p.FileName.empty()) out += ";\r\n filename=" + Parametro(p.FileName, p.Charset, p.SourceCharset);
    out += "\r\n";
  }
  if (!p.ContentID.empty()) out += "Content-ID: <" + p.ContentID + ">\r\n";
  out += "Content-Transfer-Encoding: base64\r\n\r\n";
  out += Base64EmLinhas(p.ConvertCharset ? ConverterCharset(p.Content, p.SourceCharset, p.Charset) : p.Content);
}

std::string ListaEnderecos(const vero::rtl::TStringList& lista, TMimeChar charset, TMimeChar origem) {
  std::string r;
  for (int i = 0; i < lista.Count(); ++i) {
    if (i > 0) r += ",\r\n ";
    r += CodificarEntrada(lista[i], charset, origem);
  }
  return r;
}

const std::map<std::string, std::string>& TabelaMidia() {
  static const std::map<std::string, std::string> tabela = [] {
    std::map<std::string, std::string> t;
    std::ifstream f("/etc/mime.types");
    std::string linha;
    while (std::getline(f, linha)) {
      if (linha.empty() || linha[0] == '#') continue;
      std::istringstream in(linha);
      std::string tipo, ext;
      in >> tipo;
      while (in >> ext) t.emplace(vero::rtl::LowerCase(ext), tipo);
    }
    return t;
  }();
  return tabela;
}

}  // namespace

std::string ConverterCharset(std::string_view texto, TMimeChar origem, TMimeChar destino) {
  if (origem == destino) return std::string(texto);
  std::string out;
  if (vero::foundation::TryConvertEncoding(texto, MimeCharName(origem), MimeCharName(destino), out)) return out;
  return std::string(texto);
}

std::string CodificarPalavra(std::string_view texto, TMimeChar charset, TMimeChar origem) {
  if (!PrecisaCodificar(texto)) return std::string(texto);
  const std::string convertido = ConverterCharset(texto, origem, charset);
  const std::string nome = MimeCharName(charset);
  std::string r;
  for (std::string_view pedaco : Pedacos(convertido, charset == TMimeChar::UTF_8)) {
    if (!r.empty()) r += "\r\n ";
    r += "=?" + nome + "?B?" + vero::foundation::EncodeBase64(pedaco) + "?=";
  }
  return r;
}

std::string CodificarEntrada(std::string_view entrada, TMimeChar charset, TMimeChar origem) {
  const std::string e = vero::rtl::Trim(entrada);
  const auto lt = e.rfind('<');
  if (lt == std::string::npos || lt == 0) return e;
  std::string nome = vero::rtl::Trim(e.substr(0, lt));
  if (nome.size() >= 2 && nome.front() == '"' && nome.back() == '"') nome = nome.substr(1, nome.size() - 2);
  if (!PrecisaCodificar(nome)) return "\"" + nome + "\" " + e.substr(lt);
  return CodificarPalavra(nome, charset, origem) + " " + e.substr(lt);
}

std::string Base64EmLinhas(std::string_view dados) {
  const std::string b64 = vero::foundation::EncodeBase64(dados);
  std::string r;
  r.reserve(b64.size() + b64.size() / 38 + 2);
  for (std::size_t i = 0; i < b64.size(); i += 76) {
    r.append(b64, i, 76);
    r += "\r\n";
  }
  return r;
}

std::string TipoMidiaDoArquivo(std::string_view nomeArquivo) {
  std::string ext = vero::rtl::ExtractFileExt(nomeArquivo);
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  const auto& t = TabelaMidia();
  const auto it = t.find(vero::rtl::LowerCase(ext));
  return it == t.end() || ext.empty() ? "application/octet-stream" : it->second;
}

std::string CodificarMensagem(const TMailHeader& h, const TMailMimePart& raiz) {
  const TMimeChar cs = h.CharsetCode;
  const TMimeChar origem = h.CharsetSource;
  std::string out;
  out += "From: " + CodificarEntrada(h.From, cs, origem) + "\r\n";
  if (h.ToList.Count() > 0) out += "To: " + ListaEnderecos(h.ToList, cs, origem) + "\r\n";
  if (h.CCList.Count() > 0) out += "CC: " + ListaEnderecos(h.CCList, cs, origem) + "\r\n";
  out += "Subject: " + CodificarPalavra(h.Subject, cs, origem) + "\r\n";
  out += "Date: " + (h.Date.empty() ? Data822() : h.Date) + "\r\n";
  if (!h.ReplyTo.empty()) out += "Reply-To: " + CodificarPalavra(h.ReplyTo, cs, origem) + "\r\n";
  if (!h.Organization.empty()) out += "Organization: " + CodificarPalavra(h.Organization, cs, origem) + "\r\n";
  switch (h.Priority) {
    case TMessPriority::MP_low: out += "X-Priority: 5\r\n"; break;
    case TMessPriority::MP_normal: out += "X-Priority: 3\r\n"; break;
    case TMessPriority::MP_high: out += "X-Priority: 1\r\n"; break;
    case TMessPriority::MP_unknown: break;
  }
  if (!h.XMailer.empty()) out += "X-Mailer: " + h.XMailer + "\r\n";
  for (int i = 0; i < h.CustomHeaders.Count(); ++i) out += h.CustomHeaders[i] + "\r\n";
  out += "MIME-Version: 1.0\r\n";
  EscreverParte(out, raiz);
  return out;
}

}  // namespace vero::services
