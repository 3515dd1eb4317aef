'use strict';
// The stand-in's view of one request, shared by the routes and the request log.

// What a route handler sees of a request.
function makeContext(req, url, body) {
  const query = [...url.searchParams];
  const isForm = (req.headers['content-type'] || '').startsWith('application/x-www-form-urlencoded');
  const form = isForm ? [...new URLSearchParams(body)] : [];
  return {
    method: req.method,
    path: url.pathname,
    rawQuery: url.search.startsWith('?') ? url.search.slice(1) : url.search,
    query,
    rawBody: body,
    form,
    contentType: req.headers['content-type'] || '',
    // The port the request came in on (the server's own), for answers that point back at it.
    localPort: req.socket.localPort,
    // The value of a parameter from the query or the form (the form wins), or undefined.
    param(name) {
      const inForm = form.find(([k]) => k === name);
      if (inForm) return inForm[1];
      const inQuery = query.find(([k]) => k === name);
      return inQuery ? inQuery[1] : undefined;
    },
  };
}

// What was received, decoded and raw, as the request log and the echo route show it.
function describe(ctx) {
  return {
    method: ctx.method,
    path: ctx.path,
    rawQuery: ctx.rawQuery,
    query: ctx.query,
    rawBody: ctx.rawBody,
    form: ctx.form,
    contentType: ctx.contentType,
  };
}

module.exports = { makeContext, describe };
