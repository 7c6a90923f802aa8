#include "documents/nfse/VozuNFSeXWebserviceTabela.h"

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlTexto.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

std::vector<std::string> DeclaracoesOperacao(const TDefinicaoClienteSoap& ADefinicao, const TOperacaoSoap& AOperacao,
                                             const std::string& ANameSpace) {
  std::vector<std::string> r;
  // A prefix cannot be bound to no namespace: without one, nothing is
  // declared. Without a prefix the service namespace is the envelope's
  // default one.
  if (AOperacao.NameSpace == TLocalNameSpace::NoEnvelope && !ANameSpace.empty())
    r.push_back(AOperacao.Prefixo.empty() ? "xmlns=\"" + ANameSpace + "\""
                                          : "xmlns:" + std::string(AOperacao.Prefixo) + "=\"" + ANameSpace + "\"");
  // A further declaration may bind its prefix to the service namespace of
  // the environment ("{NameSpace}"): a system whose second prefix changes
  // with it.
  std::vector<std::string_view> todas(ADefinicao.Declaracoes.begin(), ADefinicao.Declaracoes.end());
  todas.insert(todas.end(), AOperacao.Declaracoes.begin(), AOperacao.Declaracoes.end());
  for (std::string_view d : todas)
    r.push_back(ExpandirModelo(
        d, [&](std::string_view nome) -> std::optional<std::string> {
          if (nome == "NameSpace") return ANameSpace;
          return std::nullopt;
        },
        TEscapeModelo::TextoXml));
  return r;
}

const TOperacaoSoap* OperacaoSoap(const TDefinicaoClienteSoap& ADefinicao, conv::TMetodo AMetodo,
                                  const std::string& AMensagem) {
  for (const TOperacaoSoap& op : ADefinicao.Operacoes)
    if (op.Metodo == AMetodo &&
        (op.SeMensagemContem.empty() || AMensagem.find(op.SeMensagemContem) != std::string::npos))
      return &op;
  return nullptr;
}

namespace {

std::string SubstituirTodos(std::string texto, std::string_view de, std::string_view para) {
  if (de.empty()) return texto;
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
  return texto;
}

std::string Argumento(std::string_view elemento, TFormaMensagem forma, const std::string& texto) {
  std::string conteudo;
  switch (forma) {
    // "&" first: the receiver reads the element as XML text, and a note's
    // own "&amp;" must come out of it as "&amp;", not as a bare "&".
    case TFormaMensagem::Escapada:
    case TFormaMensagem::EscapadaNoElemento: conteudo = EscaparTags(SubstituirTodos(texto, "&", "&amp;")); break;
    case TFormaMensagem::CDATA: conteudo = IncluirCDATA(texto); break;
    case TFormaMensagem::Inline: conteudo = texto; break;
    case TFormaMensagem::Direta: return texto;
    case TFormaMensagem::CDATAComDeclaracao:
      conteudo = IncluirCDATA("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + texto);
      break;
  }
  if (forma == TFormaMensagem::EscapadaNoElemento) return conteudo;
  const std::string nome(elemento);
  return "<" + nome + ">" + conteudo + "</" + nome.substr(0, nome.find(' ')) + ">";
}


}  // namespace

std::string CorpoOperacao(const TOperacaoSoap& AOperacao, const std::string& ANameSpace, const std::string& ACabecalho,
                          const std::string& AMensagem,
                          const std::function<std::optional<std::string>(std::string_view)>& AValor) {
  // A row without an operation element sends the message as the body.
  if (AOperacao.Operacao.empty() && AOperacao.Forma == TFormaMensagem::Direta) return AMensagem;
  const auto bloco = [&](std::string_view modelo) {
    if (modelo.empty()) return std::string();
    if (!AValor) return ExpandirModelo(modelo, [](std::string_view) { return std::nullopt; }, TEscapeModelo::TextoXml);
    return ExpandirModelo(modelo, AValor, TEscapeModelo::TextoXml);
  };
  std::string elemento = std::string(AOperacao.Operacao) + std::string(AOperacao.Sufixo);
  // No element: the blocks and arguments are the body themselves.
  const bool semElemento = elemento.empty();
  if (!AOperacao.Prefixo.empty()) elemento = std::string(AOperacao.Prefixo) + ":" + elemento;
  std::string abre = "<" + elemento + std::string(AOperacao.Atributos);
  if (AOperacao.NameSpace == TLocalNameSpace::NoElemento && !AOperacao.Prefixo.empty())
    abre += " xmlns:" + std::string(AOperacao.Prefixo) + "=\"" + ANameSpace + "\"";
  else if (AOperacao.NameSpace == TLocalNameSpace::PadraoNoElemento)
    abre += " xmlns=\"" + ANameSpace + "\"";
  abre += ">";
  if (semElemento) abre.clear();
  std::string corpo = abre + bloco(AOperacao.Antes);
  if (!AOperacao.ArgCabecalho.empty()) {
    TFormaMensagem forma = AOperacao.Forma;
    switch (AOperacao.FormaCabecalho) {
      case TFormaCabecalho::ComoMensagem:
        // A header always keeps its element.
        if (forma == TFormaMensagem::EscapadaNoElemento) forma = TFormaMensagem::Escapada;
        break;
      case TFormaCabecalho::Escapada: forma = TFormaMensagem::Escapada; break;
      case TFormaCabecalho::CDATA: forma = TFormaMensagem::CDATA; break;
      case TFormaCabecalho::Inline: forma = TFormaMensagem::Inline; break;
    }
    corpo += Argumento(AOperacao.ArgCabecalho, forma, ACabecalho);
  }
  if (!AOperacao.ArgMensagem.empty() || AOperacao.Forma == TFormaMensagem::Direta ||
      AOperacao.Forma == TFormaMensagem::EscapadaNoElemento)
    corpo += Argumento(AOperacao.ArgMensagem, AOperacao.Forma, AMensagem);
  else if (AOperacao.Forma == TFormaMensagem::Inline)
    corpo += AMensagem;
  corpo += bloco(AOperacao.Depois);
  return semElemento ? corpo : corpo + "</" + elemento + ">";
}

std::string AplicarTrocas(std::span<const TTrocaTexto> ATrocas, const std::string& AMensagem) {
  std::string t = AMensagem;
  for (const TTrocaTexto& tr : ATrocas) t = SubstituirTodos(t, tr.De, tr.Para);
  return t;
}

std::string ListaDeUmaMensagem(const std::string& AMensagem) {
  return "<a><ListaMensagemRetorno><MensagemRetorno><Codigo></Codigo><Mensagem>" + AMensagem + "</Mensagem>" +
         "<Correcao>" + "</Correcao>" + "</MensagemRetorno>" + "</ListaMensagemRetorno></a>";
}

namespace {

// The content of the first element of that local name, "" without one.
std::string ConteudoDoElemento(const std::string& texto, std::string_view nome) {
  for (size_t p = texto.find('<'); p != std::string::npos; p = texto.find('<', p + 1)) {
    const size_t fimNome = texto.find_first_of(" \t\r\n/>", p + 1);
    if (fimNome == std::string::npos) break;
    const std::string qualificado = texto.substr(p + 1, fimNome - p - 1);
    const size_t dois = qualificado.find(':');
    if ((dois == std::string::npos ? qualificado : qualificado.substr(dois + 1)) != nome) continue;
    const size_t abre = texto.find('>', fimNome);
    if (abre == std::string::npos || texto[abre - 1] == '/') return {};
    const size_t fecha = texto.find("</" + qualificado, abre);
    return texto.substr(abre + 1, fecha == std::string::npos ? std::string::npos : fecha - abre - 1);
  }
  return {};
}

}  // namespace

namespace {

// The root element's content; a text without a root stays as it is.
std::string ConteudoDaRaiz(const std::string& AXml) {
  size_t ini = 0;
  for (;;) {
    ini = AXml.find('<', ini);
    if (ini == std::string::npos || ini + 1 >= AXml.size()) return AXml;
    if (AXml[ini + 1] != '?' && AXml[ini + 1] != '!') break;
    const size_t fim = AXml.find('>', ini);
    if (fim == std::string::npos) return AXml;
    ini = fim + 1;
  }
  const size_t fimAbre = AXml.find('>', ini);
  if (fimAbre == std::string::npos) return AXml;
  if (AXml[fimAbre - 1] == '/') return {};
  const size_t fecha = AXml.rfind("</");
  if (fecha == std::string::npos || fecha < fimAbre) return AXml;
  return AXml.substr(fimAbre + 1, fecha - fimAbre - 1);
}

}  // namespace

std::string MensagemDaOperacao(const TOperacaoSoap& AOperacao, const std::string& AMensagem) {
  return AOperacao.SemDeclaracao ? vero::foundation::RemoverDeclaracaoXML(AMensagem) : AMensagem;
}

std::string InserirNaMensagem(const TOperacaoSoap& AOperacao, const std::string& AMensagem,
                              const std::function<std::optional<std::string>(std::string_view)>& AValor) {
  if (AOperacao.InserirAntesDe.empty()) return AMensagem;
  const size_t p = AMensagem.find(AOperacao.InserirAntesDe);
  if (p == std::string::npos) return AMensagem;
  std::string r = AMensagem;
  r.insert(p, ExpandirModelo(AOperacao.Insercao, AValor, TEscapeModelo::TextoXml));
  return r;
}

std::string ConteudoDoElemento(const std::string& AXml) { return vero::rtl::Trim(ConteudoDaRaiz(AXml)); }

std::string CabecalhoDaOperacao(const TOperacaoSoap& AOperacao, const std::string& ACabecalho) {
  return SubstituirTodos(ACabecalho, AOperacao.TrocaCabecalhoDe, AOperacao.TrocaCabecalhoPara);
}

std::string TrocarNaMensagem(const TOperacaoSoap& AOperacao, const std::string& AMensagem) {
  const std::string t = SubstituirTodos(AMensagem, AOperacao.TrocaDe, AOperacao.TrocaPara);
  if (!AOperacao.SemRaiz) return t;
  return AOperacao.RaizDaMensagem.empty() ? ConteudoDaRaiz(t) : vero::foundation::SeparaDados(t, AOperacao.RaizDaMensagem);
}

namespace {

// The five predefined entities kept, every other "&" escaped; 0, 11 and 12
// dropped (no XML text may hold them).
std::string EscaparEComerciaisSoltos(const std::string& ATexto) {
  static constexpr std::string_view kEntidades[] = {"&amp;", "&lt;", "&gt;", "&apos;", "&quot;"};
  std::string r;
  r.reserve(ATexto.size());
  for (size_t i = 0; i < ATexto.size(); ++i) {
    const char c = ATexto[i];
    if (c == '\0' || c == '\x0B' || c == '\x0C') continue;
    if (c != '&') {
      r += c;
      continue;
    }
    const std::string_view resto(ATexto.data() + i, ATexto.size() - i);
    bool entidade = false;
    for (std::string_view e : kEntidades) entidade = entidade || resto.starts_with(e);
    r += entidade ? "&" : "&amp;";
  }
  return r;
}

}  // namespace

std::string MascararMembrosJSON(const std::string& ATexto, std::span<const std::string_view> AMembros) {
  std::string t = ATexto;
  for (std::string_view membro : AMembros) {
    const std::string chave = "\"" + std::string(membro) + "\"";
    for (size_t p = t.find(chave); p != std::string::npos; p = t.find(chave, p + 1)) {
      size_t i = t.find_first_not_of(" \t\r\n", p + chave.size());
      if (i == std::string::npos || t[i] != ':') continue;
      i = t.find_first_not_of(" \t\r\n", i + 1);
      if (i == std::string::npos || t[i] != '"') continue;
      size_t f = i + 1;
      while (f < t.size() && t[f] != '"') f += t[f] == '\\' ? 2 : 1;
      if (f >= t.size()) break;
      t.replace(i + 1, f - i - 1, "********");
    }
  }
  return t;
}

std::string ParseTextForaDeCDATA(const std::string& ATexto) {
  constexpr std::string_view kAbre = "<![CDATA[", kFecha = "]]>";
  std::string r;
  size_t p = 0;
  for (;;) {
    const size_t i = ATexto.find(kAbre, p);
    if (i == std::string::npos) break;
    r += vero::foundation::ParseText(ATexto.substr(p, i - p), true, true);
    const size_t f = ATexto.find(kFecha, i + kAbre.size());
    if (f == std::string::npos) {
      // An unclosed section runs to the end.
      r += ATexto.substr(i + kAbre.size());
      return r;
    }
    r += ATexto.substr(i + kAbre.size(), f - i - kAbre.size());
    p = f + kFecha.size();
  }
  return r + vero::foundation::ParseText(ATexto.substr(p), true, true);
}

std::string LimparRetorno(std::span<const TLimpeza> APassos, const std::string& ARetorno,
                          const std::function<std::string(const std::string&)>& ABase) {
  namespace f = vero::foundation;
  std::string t = ARetorno;
  for (const TLimpeza& l : APassos) {
    switch (l.Passo) {
      case TPassoLimpeza::Base: t = ABase(t); break;
      case TPassoLimpeza::ConverteANSItoUTF8: t = f::ConverteANSItoUTF8(t); break;
      case TPassoLimpeza::ParseText: t = f::ParseText(t, true, true); break;
      case TPassoLimpeza::RemoverDeclaracaoXML: t = f::RemoverDeclaracaoXML(t); break;
      case TPassoLimpeza::RemoverTodasDeclaracoesXML: t = f::RemoverDeclaracaoXML(t, true); break;
      case TPassoLimpeza::RemoverEspacosEntreTags: t = RemoverEspacosEntreTags(t); break;
      case TPassoLimpeza::LimparTextoRetorno: t = LimparTextoRetorno(t); break;
      case TPassoLimpeza::RemoverPrefixosDesnecessarios: t = RemoverPrefixosDesnecessarios(t); break;
      case TPassoLimpeza::RemoverCDATA: t = RemoverCDATA(t); break;
      case TPassoLimpeza::TiraAcentos: t = f::TiraAcentos(t); break;
      case TPassoLimpeza::Substituir: t = SubstituirTodos(t, l.De, l.Para); break;
      case TPassoLimpeza::Aparar: t = vero::rtl::Trim(t); break;
      case TPassoLimpeza::EntidadesXml: t = EscaparEComerciaisSoltos(t); break;
      case TPassoLimpeza::ParseTextForaDeCDATA: t = ParseTextForaDeCDATA(t); break;
      case TPassoLimpeza::RemoverUTF8BOM: t = f::RemoverUTF8BOM(t); break;
      case TPassoLimpeza::TextoEnvolvido:
        if (f::TextoPareceXML(t)) break;
        return f::ParseText(std::string(l.De) + t + std::string(l.Para), true, true);
      case TPassoLimpeza::InserirDeclaracaoXML: t = f::InserirDeclaracaoXMLSeNecessario(t, l.De); break;
      case TPassoLimpeza::SubstituirSeTiver:
        if (t.find(l.Se) != std::string::npos) t = SubstituirTodos(t, l.De, l.Para);
        break;
      case TPassoLimpeza::PararSeTiver:
        if (t.find(l.Se) != std::string::npos) return t;
        break;
      case TPassoLimpeza::PaginaParaMensagem:
        if (t.find(l.Se) == std::string::npos) break;
        // The page's text decoded and cleaned, then escaped again: an "&" or
        // "<" the page escaped would otherwise break the list.
        return ListaDeUmaMensagem(vero::foundation::EscaparTextoXml(
            LimparTextoRetorno(f::ParseText(f::RetornarConteudoEntre(t, l.De, l.Para, false), true, true))));
      case TPassoLimpeza::PaginaParaMensagemDoElemento:
        if (t.find(l.Se) == std::string::npos) break;
        return ListaDeUmaMensagem(ConteudoDoElemento(t, l.De));
      case TPassoLimpeza::TextoParaMensagem: {
        const std::string semDeclaracao = f::RemoverDeclaracaoXML(t);
        if (semDeclaracao.empty() || f::TextoPareceXML(semDeclaracao)) break;
        return ListaDeUmaMensagem(f::EscaparTextoXml(semDeclaracao));
      }
      case TPassoLimpeza::TextoParaErroJSON:
        if (f::ConteudoEhPDF(t) || f::TextoPareceJSON(t)) return t;
        return "{\"erros\":[{\"mensagem\":\"\",\"codigo\":\"" + f::EscaparTextoJSON(l.De) + "\",\"descricao\":\"" +
               f::EscaparTextoJSON(t) + "\",\"complemento\":\"\"}]}";
    }
  }
  return t;
}

// ======== patterns ========

std::string ExpandirModelo(std::string_view AModelo,
                           const std::function<std::optional<std::string>(std::string_view)>& AValor,
                           TEscapeModelo AEscape) {
  std::string r;
  r.reserve(AModelo.size());
  for (size_t i = 0; i < AModelo.size();) {
    const char c = AModelo[i];
    if (c == '{' && i + 1 < AModelo.size() && AModelo[i + 1] == '{') {
      r += '{';
      i += 2;
      continue;
    }
    if (c != '{') {
      r += c;
      ++i;
      continue;
    }
    const size_t fim = AModelo.find('}', i);
    if (fim == std::string_view::npos)
      throw EVozuDFeException("Modelo sem fechamento de campo: " + std::string(AModelo));
    std::string_view nome = AModelo.substr(i + 1, fim - i - 1);
    // The filters after the name, applied from left to right.
    std::vector<std::string_view> filtros;
    if (const size_t barra = nome.find('|'); barra != std::string_view::npos) {
      for (std::string_view resto = nome.substr(barra + 1);;) {
        const size_t proxima = resto.find('|');
        const std::string_view filtro = resto.substr(0, proxima);
        if (filtro != "minusculas" && filtro != "aparado" && filtro != "md5" && filtro != "caixaalta" &&
            filtro != "sha1base64")
          throw EVozuDFeException("Filtro de campo de modelo desconhecido: {" +
                                  std::string(AModelo.substr(i + 1, fim - i - 1)) + "}");
        filtros.push_back(filtro);
        if (proxima == std::string_view::npos) break;
        resto = resto.substr(proxima + 1);
      }
      nome = nome.substr(0, barra);
    }
    std::optional<std::string> valor = AValor(nome);
    if (!valor) throw EVozuDFeException("Campo de modelo desconhecido: {" + std::string(nome) + "}");
    for (std::string_view filtro : filtros) {
      if (filtro == "minusculas")
        for (char& v : *valor)
          if (v >= 'A' && v <= 'Z') v = static_cast<char>(v - 'A' + 'a');
      if (filtro == "caixaalta")
        for (char& v : *valor)
          if (v >= 'a' && v <= 'z') v = static_cast<char>(v - 'a' + 'A');
      if (filtro == "aparado") *valor = vero::rtl::Trim(*valor);
      // A masked secret stays the mask: its digest would stand for it.
      if (filtro == "md5" && *valor != cSenhaMascarada) {
        vero::foundation::TVozuOpenSSLUtils openssl;
        *valor = openssl.DigestText(*valor, vero::foundation::TVozuOpenSSLAlgorithm::algMD5,
                                    vero::foundation::TVozuDigestOutput::dgoHex);
        for (char& v : *valor)
          if (v >= 'A' && v <= 'F') v = static_cast<char>(v - 'A' + 'a');
      }
      if (filtro == "sha1base64" && *valor != cSenhaMascarada) {
        vero::foundation::TVozuOpenSSLUtils openssl;
        *valor = openssl.DigestText(*valor, vero::foundation::TVozuOpenSSLAlgorithm::algSHA1,
                                    vero::foundation::TVozuDigestOutput::dgoBase64);
      }
    }
    switch (AEscape) {
      case TEscapeModelo::TextoXml: r += vero::foundation::EscaparTextoXml(*valor); break;
      case TEscapeModelo::URL: r += nome == "Path" ? *valor : vero::foundation::EncodeURLElement(*valor); break;
      case TEscapeModelo::CabecalhoHttp:
        for (char v : *valor)
          if (v != '\r' && v != '\n') r += v;
        break;
      case TEscapeModelo::Nenhum: r += *valor; break;
    }
    i = fim + 1;
  }
  return r;
}

const TWebserviceInfo& InfoDoAmbiente(TVozuNFSeX* AComponente) {
  static const TWebserviceInfo kVazio;
  if (AComponente == nullptr || AComponente->Provider() == nullptr) return kVazio;
  TConfigWebServices& ws = AComponente->Provider()->GetConfigWebServices();
  return WebServicesEmHomologacao(AComponente) ? ws.Homologacao : ws.Producao;
}

std::string MascararSegredos(TVozuNFSeX* AComponente, const std::string& ATexto) {
  std::string t = ATexto;
  for (const char* nome : {"Senha", "ChaveAcesso", "ChaveAutoriz", "FraseSecreta"}) {
    const std::optional<std::string> v = ValorDoComponente(AComponente, nome, false);
    if (!v || v->empty()) continue;
    const std::string uma = vero::foundation::EscaparTextoXml(*v);
    // A signed element's canonical form writes quotes bare, and escaping
    // it into the envelope leaves them so.
    const std::string canonica = SubstituirTodos(SubstituirTodos(uma, "&quot;", "\""), "&apos;", "'");
    const std::string canonicaEscapada =
        SubstituirTodos(SubstituirTodos(SubstituirTodos(canonica, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
    // Only a whole element content, so a short secret never eats other
    // text: in the message and in the message escaped into the envelope,
    // the value raw, escaped once or twice (longest first).
    for (const auto& [abre, fecha] : {std::pair<std::string, std::string>{">", "<"}, {"&gt;", "&lt;"}})
      for (const std::string& forma : {vero::foundation::EscaparTextoXml(uma), canonicaEscapada, uma, canonica, *v})
        t = SubstituirTodos(t, abre + forma + fecha, abre + std::string(cSenhaMascarada) + fecha);
    // A JSON message: a whole text member's value (after its colon, so a
    // member name is left alone).
    const std::string json = "\"" + vero::foundation::EscaparTextoJSON(*v) + "\"";
    for (size_t p = t.find(json); p != std::string::npos; p = t.find(json, p + 1)) {
      const size_t antes = p == 0 ? std::string::npos : t.find_last_not_of(" \t\r\n", p - 1);
      if (antes == std::string::npos || t[antes] != ':') continue;
      t.replace(p, json.size(), "\"" + std::string(cSenhaMascarada) + "\"");
    }
  }
  return t;
}

std::optional<std::string> ValorDoComponente(TVozuNFSeX* AComponente, std::string_view ANome, bool AMascarar) {
  if (AComponente == nullptr) return std::nullopt;
  const auto& e = AComponente->Configuracoes().Geral().Emitente();
  const auto segredo = [AMascarar](const std::string& v) {
    return AMascarar && !v.empty() ? std::string(cSenhaMascarada) : v;
  };
  if (ANome == "Usuario") return e.WSUser;
  if (ANome == "Senha") return segredo(e.WSSenha);
  if (ANome == "ChaveAcesso") return segredo(e.WSChaveAcesso);
  if (ANome == "ChaveAutoriz") return segredo(e.WSChaveAutoriz);
  if (ANome == "FraseSecreta") return segredo(e.WSFraseSecr);
  if (ANome == "Token") return segredo(AComponente->WebService().GerarToken.Token);
  if (ANome == "CNPJ") return vero::foundation::OnlyNumber(e.CNPJ);
  if (ANome == "InscMun") return e.InscMun;
  if (ANome == "CodIBGE")
    return AComponente->Provider() == nullptr ? std::string() : AComponente->Provider()->GetConfigGeral().CodIBGE;
  if (ANome == "NameSpace") return InfoDoAmbiente(AComponente).NameSpace;
  if (ANome == "SoapAction") return InfoDoAmbiente(AComponente).SoapAction;
  if (ANome.starts_with("ParamAmbiente."))
    return AComponente->Provider() == nullptr
               ? std::string()
               : AComponente->Provider()->GetConfigGeral().Params.ValorParametro(
                     std::string(ANome.substr(14)) + (WebServicesEmHomologacao(AComponente) ? "Homologacao" : "Producao"));
  if (ANome.starts_with("Param."))
    return AComponente->Provider() == nullptr
               ? std::string()
               : AComponente->Provider()->GetConfigGeral().Params.ValorParametro(ANome.substr(6));
  return std::nullopt;
}

std::string AcaoOperacao(const TOperacaoSoap& AOperacao, const std::string& ANameSpace, const std::string& ASoapAction,
                         const std::function<std::optional<std::string>(std::string_view)>& AValor) {
  const std::string op(AOperacao.Operacao);
  switch (AOperacao.Acao) {
    case TFormaAcao::Nenhuma:
    case TFormaAcao::RaizOperacao:  // the client's, which holds the roots
    case TFormaAcao::SoapActionBarraOuRaiz:
    case TFormaAcao::SoapActionOuRaiz:
      return {};
    case TFormaAcao::Texto: return std::string(AOperacao.TextoAcao);
    case TFormaAcao::NameSpaceOperacao: return ANameSpace + "/" + op;
    case TFormaAcao::NameSpaceCardinal: return ANameSpace + "#" + op;
    case TFormaAcao::SoapActionOperacao: return ASoapAction + op;
    case TFormaAcao::SoapActionOuNameSpaceCardinal: return (ASoapAction.empty() ? ANameSpace : ASoapAction) + "#" + op;
    case TFormaAcao::Modelo:
      return ExpandirModelo(
          AOperacao.TextoAcao,
          [&](std::string_view nome) -> std::optional<std::string> {
            if (nome == "SoapAction") return ASoapAction;
            return AValor(nome);
          },
          TEscapeModelo::Nenhum);
  }
  return {};
}

std::string AcaoComRaiz(const TOperacaoSoap& AOperacao, const std::string& ASoapAction, std::string_view ARaiz) {
  const std::string op(AOperacao.TextoAcao.empty() ? AOperacao.Operacao : AOperacao.TextoAcao);
  switch (AOperacao.Acao) {
    case TFormaAcao::RaizOperacao: return std::string(ARaiz) + op;
    case TFormaAcao::SoapActionBarraOuRaiz: {
      std::string base = ASoapAction;
      if (base.empty())
        base = std::string(ARaiz);
      else if (base.back() != '/')
        base += '/';
      return base + op;
    }
    case TFormaAcao::SoapActionOuRaiz: return (ASoapAction.empty() ? std::string(ARaiz) : ASoapAction) + op;
    default: return {};
  }
}

// ======== REST rows ========

const TOperacaoRest* OperacaoRest(const TDefinicaoClienteSoap& ADefinicao, conv::TMetodo AMetodo) {
  for (const TOperacaoRest& op : ADefinicao.OperacoesRest)
    if (op.Metodo == AMetodo) return &op;
  return nullptr;
}

std::string CorpoRest(const TOperacaoRest& AOperacao, const std::string& AMensagem) {
  namespace f = vero::foundation;
  const std::string membro = f::EscaparTextoJSON(AOperacao.Membro);
  switch (AOperacao.Corpo) {
    case TCorpoRest::Mensagem: return AMensagem;
    case TCorpoRest::Nenhum: return {};
    case TCorpoRest::MembroJSON: return "{\"" + membro + "\":\"" + f::EscaparTextoJSON(AMensagem) + "\"}";
    case TCorpoRest::GZipBase64JSON:
      return "{\"" + membro + "\":\"" + f::EncodeBase64(f::GZipCompress(AMensagem)) + "\"}";
  }
  return AMensagem;
}

void DefinirCabecalhosDaTabela(const TDefinicaoClienteSoap& ADefinicao, TVozuNFSeX* AComponente,
                               vero::foundation::THttpHeader& AHeaders,
                               const std::function<void(vero::foundation::THttpHeader&)>& ABase,
                               const TOperacaoRest* ARest) {
  const auto valor = [AComponente](std::string_view nome) { return ValorDoComponente(AComponente, nome, false); };
  const auto cabecalho = [&](std::string_view modelo) {
    return ExpandirModelo(modelo, valor, TEscapeModelo::CabecalhoHttp);
  };
  const TAutenticacaoHttp autenticacao =
      ARest != nullptr && ARest->Autenticacao ? *ARest->Autenticacao : ADefinicao.Autenticacao;
  switch (autenticacao) {
    case TAutenticacaoHttp::Padrao: ABase(AHeaders); break;
    case TAutenticacaoHttp::BasicChaveFrase:
      AHeaders.AddHeader("Authorization", "Basic " + vero::foundation::EncodeBase64(cabecalho("{ChaveAcesso}") + ":" +
                                                                                     cabecalho("{FraseSecreta}")));
      break;
    case TAutenticacaoHttp::Bearer: AHeaders.AddHeader("Authorization", cabecalho("Bearer {ChaveAcesso}")); break;
    case TAutenticacaoHttp::Basic:
      AHeaders.AddHeader("Authorization",
                         "Basic " + vero::foundation::EncodeBase64(cabecalho("{Usuario}") + ":" + cabecalho("{Senha}")));
      break;
    case TAutenticacaoHttp::Token:
      AHeaders.AddHeader(std::string(ADefinicao.NomeToken), cabecalho("{ChaveAcesso}"));
      break;
  }
  const bool homologacao = WebServicesEmHomologacao(AComponente);
  const auto adicionar = [&](const TCabecalhoHttp& h) {
    if (h.Ambiente == (homologacao ? TAmbienteCabecalho::Producao : TAmbienteCabecalho::Homologacao)) return;
    AHeaders.AddHeader(std::string(h.Nome), cabecalho(h.Valor));
  };
  for (const TCabecalhoHttp& h : ADefinicao.Cabecalhos) {
    if (ARest != nullptr && ARest->SoCabecalhosDaLinha) break;
    bool daLinha = false;
    if (ARest != nullptr)
      for (const TCabecalhoHttp& r : ARest->Cabecalhos) daLinha = daLinha || r.Nome == h.Nome;
    if (!daLinha) adicionar(h);
  }
  if (ARest != nullptr)
    for (const TCabecalhoHttp& h : ARest->Cabecalhos) adicionar(h);
}

std::string EnderecoAteOCaminho(const std::string& AEndereco) {
  const size_t esquema = AEndereco.find("//");
  const size_t barra = AEndereco.find('/', esquema == std::string::npos ? 0 : esquema + 2);
  return barra == std::string::npos ? AEndereco : AEndereco.substr(0, barra);
}

TCabecalhosToken CabecalhosUsernameToken(TVozuNFSeX* AComponente, const TUsernameToken* AToken) {
  if (AToken == nullptr) throw EVozuDFeException("Cliente sem UsernameToken para o cabeçalho SOAP");
  if (AComponente == nullptr) return {};
  const auto& e = AComponente->Configuracoes().Geral().Emitente();
  TValoresToken valores;
  valores.Usuario = e.WSUser;
  if (AToken->Senha == TSenhaToken::CNPJBase64)
    valores.Senha = vero::foundation::EncodeBase64(e.CNPJ);
  else
    valores.Senha = e.WSSenha;
  if (AToken->Nonce) {
    valores.Nonce = NovoNonceToken();
    valores.Criado = CriadoToken(AComponente->Configuracoes().WebServices().UF());
  }
  TCabecalhosToken r;
  r.Enviado = CabecalhoUsernameToken(*AToken, valores);
  // The CNPJ is no secret; the password is.
  if (AToken->Senha == TSenhaToken::Senha && !valores.Senha.empty()) {
    valores.Senha = std::string(cSenhaMascarada);
    r.Mascarado = CabecalhoUsernameToken(*AToken, valores);
  } else {
    r.Mascarado = r.Enviado;
  }
  return r;
}

bool WebServicesEmHomologacao(TVozuNFSeX* AComponente) {
  return AComponente != nullptr && AComponente->Configuracoes().WebServices().AmbienteCodigo() == 2;
}

int ParametroInteiroDaCidade(TVozuNFSeX* AComponente, std::string_view ANome) {
  if (AComponente == nullptr || AComponente->Provider() == nullptr || ANome.empty()) return 0;
  return vero::rtl::StrToIntDef(AComponente->Provider()->GetConfigGeral().Params.ValorParametro(ANome), 0);
}

}  // namespace vero::documents::nfse
