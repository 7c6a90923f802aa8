#pragma once
// The JSON judge of the JSON layouts' tests: a document as node's
// JSON.parse reads it, value by value with its JSON type, against the
// values a layout must write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {

// One value as JSON.parse gives it: its path ("$", "$.a", "$.a[0]"), its
// type (string, integer, number with a fraction, boolean, object and array
// with their member or item count) and its text (CR, LF, tab escaped).
struct TValorNode {
  std::string Caminho, Tipo, Valor;
};

inline const char* const kScriptNode =
    "const t=require('fs').readFileSync(process.argv[1],'utf8');const o=[];"
    "const e=s=>String(s).replace(/\\\\/g,'\\\\\\\\').replace(/\\r/g,'\\\\r').replace(/\\n/g,'\\\\n')"
    ".replace(/\\t/g,'\\\\t');"
    "function w(p,x){if(Array.isArray(x)){o.push([p,'array',x.length]);x.forEach((y,i)=>w(p+'['+i+']',y));}"
    "else if(x===null)o.push([p,'null','']);"
    "else if(typeof x==='object'){const k=Object.keys(x);o.push([p,'object',k.length]);for(const c of k)w(p+'.'+c,x[c]);}"
    "else if(typeof x==='number')o.push([p,Number.isInteger(x)?'integer':'number',x]);"
    "else o.push([p,typeof x,x]);}"
    "w('$',JSON.parse(t));process.stdout.write(o.map(l=>l[0]+'\\t'+l[1]+'\\t'+e(l[2])).join('\\n')+'\\n');";

inline std::vector<TValorNode> LidoPeloNode(const std::string& json) {
  vero::testsupport::TToolSandbox dir("nfse-json");
  const std::string arq = dir.Write("doc.json", json);
  const std::string cmd = std::string("node -e \"$(cat <<'FIM'\n") + kScriptNode + "\nFIM\n)\" '" + arq + "' 2>&1";
  std::string saida;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
    EXPECT_EQ(::pclose(p), 0) << saida << "\n" << json;
  }
  std::vector<TValorNode> r;
  std::istringstream in(saida);
  for (std::string l; std::getline(in, l);) {
    const size_t a = l.find('\t');
    const size_t b = a == std::string::npos ? a : l.find('\t', a + 1);
    if (b == std::string::npos) {
      ADD_FAILURE() << "node: " << l;
      continue;
    }
    r.push_back({l.substr(0, a), l.substr(a + 1, b - a - 1), l.substr(b + 1)});
  }
  return r;
}

inline bool NodeInstalado() { return std::system("node --version > /dev/null 2>&1") == 0; }

// Every value node read, in document order, against the expected ones; an
// expected "number" is any JSON number (a whole amount prints as one).
inline void ConfereJson(const std::string& json, const std::vector<TValorNode>& esperado) {
  const std::vector<TValorNode> lido = LidoPeloNode(json);
  const size_t n = std::max(lido.size(), esperado.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= lido.size()) {
      ADD_FAILURE() << "missing " << esperado[i].Caminho;
      continue;
    }
    if (i >= esperado.size()) {
      ADD_FAILURE() << "extra " << lido[i].Caminho << " " << lido[i].Tipo << " " << lido[i].Valor;
      continue;
    }
    const TValorNode& e = esperado[i];
    const TValorNode& l = lido[i];
    EXPECT_EQ(l.Caminho, e.Caminho) << "at " << i;
    if (e.Tipo == "number")
      EXPECT_TRUE(l.Tipo == "number" || l.Tipo == "integer") << e.Caminho << " is " << l.Tipo;
    else
      EXPECT_EQ(l.Tipo, e.Tipo) << e.Caminho;
    EXPECT_EQ(l.Valor, e.Valor) << e.Caminho;
  }
}

}  // namespace vero::documents::nfse::testes
