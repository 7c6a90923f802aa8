/*
 * Scans text for credentials and puts a fixed mask in their place, with one scanner for each
 * shape: header lines, form pairs, JSON, XML and addresses. The scanners work on raw text without
 * parsing it, so incomplete input still gives a result. Headers and XML elements are recognised by
 * rules on their names, the other shapes by fixed names. Each function returns a new string and
 * leaves its input alone.
 */
#include "boleto/webservices/MascarasWS.h"

#include <algorithm>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

namespace {

std::string Minusculas(std::string_view s) { return vero::rtl::LowerCase(std::string(s)); }

bool NomeDeCabecalhoSecreto(std::string_view nome) {
  // Apart from "authorization", which must be the whole name, a fragment anywhere is enough:
  // "X-Api-Key" matches through "key".
  const std::string n = Minusculas(vero::rtl::Trim(nome));
  return n == "authorization" || n.find("key") != std::string::npos || n.find("token") != std::string::npos ||
         n.find("chave") != std::string::npos;
}

bool ElementoSecreto(std::string_view nomeLocal) {
  const std::string n = Minusculas(nomeLocal);
  for (std::string_view parte : {"secret", "token", "senha", "password"})
    if (n.find(parte) != std::string::npos) return true;
  // These are stricter than the fragments above: "chave" must be the whole name and "key" its end,
  // so an element called chaveAcesso stays readable.
  return n == "chave" || n.ends_with("key") || n.ends_with("chaveusuario");
}

}  // namespace

// The trimmed value of a "Name: value" line (empty without a colon).
std::string ValorDaLinha(std::string_view linha) {
  // Only the first colon separates, so "Host: a:443" yields "a:443".
  const size_t dois = linha.find(':');
  return dois == std::string_view::npos ? std::string() : vero::rtl::Trim(std::string(linha.substr(dois + 1)));
}

std::string MascararCabecalhos(std::string_view ATexto) {
  // A key repeated under another header name (a correlation id carrying the
  // API key) is masked there too.
  std::vector<std::string> segredos;
  // The secrets are collected in a pass of their own because a header repeating a key may stand
  // before the one that names it. "X-Id: abc" followed by "X-Api-Key: abc" has both values masked.
  for (size_t i = 0; i < ATexto.size();) {
    size_t fim = ATexto.find('\n', i);
    if (fim == std::string_view::npos) fim = ATexto.size();
    const std::string_view linha = ATexto.substr(i, fim - i);
    const size_t dois = linha.find(':');
    // An empty value is not collected, otherwise each header without a value would match it and be
    // masked.
    if (dois != std::string_view::npos && NomeDeCabecalhoSecreto(linha.substr(0, dois)) && !ValorDaLinha(linha).empty())
      segredos.push_back(ValorDaLinha(linha));
    i = fim + 1;
  }
  std::string r;
  size_t inicio = 0;
  while (inicio < ATexto.size()) {
    size_t fim = ATexto.find('\n', inicio);
    if (fim == std::string_view::npos) fim = ATexto.size();
    std::string_view linha = ATexto.substr(inicio, fim - inicio);
    const size_t dois = linha.find(':');
    if (dois != std::string_view::npos &&
        (NomeDeCabecalhoSecreto(linha.substr(0, dois)) ||
         std::find(segredos.begin(), segredos.end(), ValorDaLinha(linha)) != segredos.end())) {
      // The mask replaces the rest of the line, so a carriage return at its end has to be put back
      // to keep the line ending.
      const bool cr = !linha.empty() && linha.back() == '\r';
      r += std::string(linha.substr(0, dois)) + ": " + std::string(kMascaraWS) + (cr ? "\r" : "");
    } else {
      r += linha;
    }
    // The last line gets a line break only if the input had one.
    if (fim < ATexto.size()) r += '\n';
    inicio = fim + 1;
  }
  return r;
}

std::string MascararValoresDeCabecalhos(std::string_view ATexto, std::string_view ACabecalhos) {
  std::string r(ATexto);
  size_t inicio = 0;
  while (inicio < ACabecalhos.size()) {
    size_t fim = ACabecalhos.find('\n', inicio);
    if (fim == std::string_view::npos) fim = ACabecalhos.size();
    std::string_view linha = ACabecalhos.substr(inicio, fim - inicio);
    // Advancing here, before the tests, lets the continues below move on to the next line.
    inicio = fim + 1;
    const size_t dois = linha.find(':');
    if (dois == std::string_view::npos || !NomeDeCabecalhoSecreto(linha.substr(0, dois))) continue;
    const std::string valor = vero::rtl::Trim(linha.substr(dois + 1));
    // Searching for an empty string succeeds at each position, so the replacement loop below would
    // never end.
    if (valor.empty()) continue;
    // The search resumes after the inserted mask. A value such as "*" would otherwise be found
    // inside the mask again and again.
    for (size_t pos = 0; (pos = r.find(valor, pos)) != std::string::npos; pos += kMascaraWS.size())
      r.replace(pos, valor.size(), kMascaraWS);
  }
  return r;
}

std::string MascararParametros(std::string_view ATexto) {
  std::string r;
  size_t inicio = 0;
  while (true) {
    size_t fim = ATexto.find('&', inicio);
    if (fim == std::string_view::npos) fim = ATexto.size();
    std::string_view par = ATexto.substr(inicio, fim - inicio);
    const size_t igual = par.find('=');
    // A piece without "=" gets an empty name, matches nothing and is copied as it is.
    const std::string nome = igual == std::string_view::npos ? std::string() : Minusculas(par.substr(0, igual));
    if (nome == "client_secret" || nome == "client_id" || nome == "password" || nome == "assertion") {
      r += std::string(par.substr(0, igual + 1)) + std::string(kMascaraWS);
    } else {
      r += par;
    }
    // The exit sits between the pair and its separator, so the last pair gets no "&" and an empty
    // text returns empty after one round.
    if (fim >= ATexto.size()) break;
    r += '&';
    inicio = fim + 1;
  }
  return r;
}

std::string MascararTokenResposta(std::string_view ATexto) {
  // The quotes belong to the search text, so a longer member name that merely contains these words
  // does not match.
  constexpr std::string_view nome = "\"access_token\"";
  std::string r;
  size_t pos = 0;
  while (true) {
    const size_t achado = ATexto.find(nome, pos);
    if (achado == std::string_view::npos) break;
    size_t p = achado + nome.size();
    while (p < ATexto.size() && (ATexto[p] == ' ' || ATexto[p] == '\t' || ATexto[p] == '\r' || ATexto[p] == '\n')) ++p;
    // Without a colon the text found is a value and not a member name; it is copied and the search
    // goes on behind it.
    if (p >= ATexto.size() || ATexto[p] != ':') {
      r += ATexto.substr(pos, p - pos);
      pos = p;
      continue;
    }
    ++p;
    while (p < ATexto.size() && (ATexto[p] == ' ' || ATexto[p] == '\t' || ATexto[p] == '\r' || ATexto[p] == '\n')) ++p;
    // A value that is not a string, such as null, is copied unmasked.
    if (p >= ATexto.size() || ATexto[p] != '"') {
      r += ATexto.substr(pos, p - pos);
      pos = p;
      continue;
    }
    size_t f = p + 1;
    while (f < ATexto.size() && ATexto[f] != '"') f += ATexto[f] == '\\' ? 2 : 1;
    // The copy includes the opening quote. The closing one is left for the next stretch, so the
    // result keeps its JSON form.
    r += ATexto.substr(pos, p + 1 - pos);
    r += kMascaraWS;
    // A backslash skips two characters and can carry f past the end, where substr would throw. A
    // value with no closing quote is masked to the end of the text.
    pos = f < ATexto.size() ? f : ATexto.size();
  }
  r += ATexto.substr(pos);
  return r;
}

std::string MascararEnvelope(std::string_view ATexto) {
  std::string r;
  size_t pos = 0;
  while (pos < ATexto.size()) {
    const size_t abre = ATexto.find('<', pos);
    if (abre == std::string_view::npos) break;
    const size_t fecha = ATexto.find('>', abre);
    if (fecha == std::string_view::npos) break;
    r += ATexto.substr(pos, fecha + 1 - pos);
    pos = fecha + 1;
    std::string_view tag = ATexto.substr(abre + 1, fecha - abre - 1);
    // Closing tags, declarations, comments and self-closing tags have no content to mask.
    if (tag.empty() || tag[0] == '/' || tag[0] == '?' || tag[0] == '!' || tag.back() == '/') continue;
    // The name stops at the first blank, which drops attributes; the prefix goes next, so
    // "ns:Senha" is tested as "Senha".
    const std::string_view nome = tag.substr(0, tag.find_first_of(" \t\r\n"));
    const size_t dois = nome.find(':');
    const std::string_view local = dois == std::string_view::npos ? nome : nome.substr(dois + 1);
    if (!ElementoSecreto(local)) continue;
    // Only simple content is masked: a group holding elements is walked on.
    const size_t fim = ATexto.find("</", pos);
    if (fim == std::string_view::npos || ATexto.substr(pos, fim - pos).find('<') != std::string_view::npos) continue;
    // An empty element stays empty, so the log still shows that no value was sent.
    if (fim > pos) r += kMascaraWS;
    // Continuing at the closing tag lets the next round copy it unchanged.
    pos = fim;
  }
  r += ATexto.substr(pos);
  return r;
}

std::string MascararURL(std::string_view AURL) {
  constexpr std::string_view chave = "gw-dev-app-key=";
  std::string r(AURL);
  size_t pos = 0;
  // The lowercase copy serves only to find the position; the edit is made in r, which keeps its
  // letter case. It is rebuilt each round because a replacement can change the length.
  while ((pos = Minusculas(r).find(chave, pos)) != std::string::npos) {
    // The name must start a parameter, so a longer name with the same ending is passed over.
    if (pos > 0 && r[pos - 1] != '?' && r[pos - 1] != '&') {
      pos += chave.size();
      continue;
    }
    const size_t inicio = pos + chave.size();
    size_t fim = r.find_first_of("&#", inicio);
    if (fim == std::string::npos) fim = r.size();
    if (fim > inicio) r.replace(inicio, fim - inicio, kMascaraWS);
    pos = inicio;
  }
  return r;
}

std::string TrechoLogWS(std::string_view ATexto) { return vero::foundation::TrechoResposta(ATexto, kTamanhoTrechoLogWS); }

}  // namespace vero::boleto::ws
